#pragma once
// Records what is drawn on its device context, by way of an enhanced
// metafile: which palette steps and image transfers happen, in order, and
// where each image lands. A metafile keeps no realisation and no selection
// mode, so the palette steps come from a PaletteSpy, written into the
// metafile as comments where they happen.

#include "platform/gdi.h"
#include "tests/imaging/palette_spy.h"

#include <ostream>
#include <string>
#include <vector>

struct Placement {
    int x, y, width, height;

    friend bool operator==(const Placement& a, const Placement& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend std::ostream& operator<<(std::ostream& out, const Placement& p) {
        return out << "(" << p.x << "," << p.y << " " << p.width << "x" << p.height << ")";
    }
};

class PaintRecording {
public:
    PaintRecording();
    ~PaintRecording();
    PaintRecording(const PaintRecording&) = delete;
    PaintRecording& operator=(const PaintRecording&) = delete;

    CDC* dc() { return &m_dc; }
    HDC hdc() const { return m_dc.m_hDC; }

    // Ends the recording. Then Steps gives the drawing as words separated by
    // blanks: the palette steps as PaletteSpy names them ("palette:fg",
    // "realise", "default-palette:fg"...), "coloroncolor" (that stretch mode
    // set), "image" (a DIB transfer) and "fill" (a pattern fill, the ordinary
    // erase); Images gives where each "image" went.
    void Stop();
    const std::string& Steps() const { return m_steps; }
    const std::vector<Placement>& Images() const { return m_images; }

private:
    static int CALLBACK OnRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM self);
    void Add(const std::string& step);

    PaletteSpy m_spy;
    CDC m_dc;
    HENHMETAFILE m_metafile = nullptr;
    std::string m_steps;
    std::vector<Placement> m_images;
};
