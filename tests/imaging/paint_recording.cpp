/*
 * Builds the recording in two passes. While the metafile DC is open, the PaletteSpy sink writes
 * each palette step into the metafile as a tagged comment, so the steps keep their place among the
 * drawing records. Stop closes the metafile and walks its records through OnRecord. OnRecord turns
 * tagged comments, COLORONCOLOR modes, DIB stretches and BitBlts into words joined by Add, and it
 * stores each DIB's destination in m_images. Steps and Images are filled only by Stop, which the
 * destructor also calls.
 */
#include "tests/imaging/paint_recording.h"

#include <cstring>

namespace {
// Marks the metafile comments that carry the spy's palette steps.
constexpr char kStepTag[] = "palette-step:";
// Subtracts the terminating null that sizeof counts, so only the visible tag bytes are written and
// matched.
constexpr std::size_t kStepTagLength = sizeof kStepTag - 1;
} // namespace

PaintRecording::PaintRecording()
    : m_spy([this](HDC dc, const std::string& step) {
          // Into the metafile, so that the steps keep their place among the
          // drawing records.
          if (dc != m_dc.m_hDC)
              return;
          // For example, the step "realise" becomes the 20-byte comment "palette-step:realise",
          // with no null written.
          const std::string comment = kStepTag + step;
          GdiComment(dc, UINT(comment.size()), reinterpret_cast<const BYTE*>(comment.data()));
      }) {
    // With a null file name the metafile is kept in memory.
    m_dc.m_hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
}

PaintRecording::~PaintRecording() {
    Stop();
    DeleteEnhMetaFile(m_metafile);
}

void PaintRecording::Stop() {
    // A second call finds the handle cleared and returns, so the records are never enumerated
    // twice.
    if (!m_dc.m_hDC)
        return;
    m_metafile = CloseEnhMetaFile(m_dc.m_hDC);
    m_dc.m_hDC = nullptr;
    // Passing no target DC means OnRecord only reads each record, in file order.
    EnumEnhMetaFile(nullptr, m_metafile, OnRecord, this, nullptr);
}

int CALLBACK PaintRecording::OnRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int,
                                      LPARAM self) {
    auto& recording = *reinterpret_cast<PaintRecording*>(self);
    switch (record->iType) {
    case EMR_GDICOMMENT: {
        const auto* comment = reinterpret_cast<const EMRGDICOMMENT*>(record);
        const char* data = reinterpret_cast<const char*>(comment->Data);
        // Comments no longer than the tag, or without it, come from other senders and are skipped.
        // The step is exactly the bytes after the tag.
        if (comment->cbData > kStepTagLength && std::memcmp(data, kStepTag, kStepTagLength) == 0)
            recording.Add(std::string(data + kStepTagLength, comment->cbData - kStepTagLength));
        break;
    }
    case EMR_SETSTRETCHBLTMODE:
        if (reinterpret_cast<const EMRSETSTRETCHBLTMODE*>(record)->iMode == COLORONCOLOR)
            recording.Add("coloroncolor");
        break;
    case EMR_STRETCHDIBITS: {
        const auto* transfer = reinterpret_cast<const EMRSTRETCHDIBITS*>(record);
        recording.Add("image");
        // This placement is pushed together with its "image" word, so Images()[n] belongs to the
        // n-th "image" in Steps.
        recording.m_images.push_back(
            {transfer->xDest, transfer->yDest, transfer->cxDest, transfer->cyDest});
        break;
    }
    case EMR_BITBLT:
        recording.Add("fill");
        break;
    }
    // Returning nonzero keeps the enumeration going to the last record.
    return 1;
}

void PaintRecording::Add(const std::string& step) {
    // Adds a blank only between words: Add("fill") then Add("image") gives "fill image".
    if (!m_steps.empty())
        m_steps += ' ';
    m_steps += step;
}
