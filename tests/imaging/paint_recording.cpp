#include "tests/imaging/paint_recording.h"

PaintRecording::PaintRecording() {
    m_dc.m_hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
}

PaintRecording::~PaintRecording() {
    Stop();
    DeleteEnhMetaFile(m_metafile);
}

void PaintRecording::Stop() {
    if (!m_dc.m_hDC)
        return;
    m_metafile = CloseEnhMetaFile(m_dc.m_hDC);
    m_dc.m_hDC = nullptr;
    EnumEnhMetaFile(nullptr, m_metafile, OnRecord, this, nullptr);
}

int CALLBACK PaintRecording::OnRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int,
                                      LPARAM self) {
    auto& recording = *reinterpret_cast<PaintRecording*>(self);
    switch (record->iType) {
    case EMR_SELECTPALETTE: {
        const DWORD object = reinterpret_cast<const EMRSELECTPALETTE*>(record)->ihPal;
        recording.Add(object & 0x80000000 ? "default-palette" : "palette");
        break;
    }
    case EMR_SETSTRETCHBLTMODE:
        if (reinterpret_cast<const EMRSETSTRETCHBLTMODE*>(record)->iMode == COLORONCOLOR)
            recording.Add("coloroncolor");
        break;
    case EMR_STRETCHDIBITS: {
        const auto* transfer = reinterpret_cast<const EMRSTRETCHDIBITS*>(record);
        recording.Add("image");
        recording.m_images.push_back(
            {transfer->xDest, transfer->yDest, transfer->cxDest, transfer->cyDest});
        break;
    }
    case EMR_BITBLT:
        recording.Add("fill");
        break;
    }
    return 1;
}

void PaintRecording::Add(const char* step) {
    if (!m_steps.empty())
        m_steps += ' ';
    m_steps += step;
}
