/*
 * Parses a dialog template resource from a module into a DialogTemplate, so tests can compare the
 * compiled styles, sizes and texts. LoadDialogTemplate finds, loads and locks the resource, then
 * walks its bytes once from front to back with a TemplateReader cursor. The header is either the
 * plain or the extended layout, told apart by its first two words; the menu, class, title and
 * optional font follow. Each item is then read by ReadItem, which first aligns the cursor to a
 * DWORD from the template's start, so the items must be read in stored order.
 */
#include "dialog_template.h"

#include <cstring>
#include <stdexcept>

namespace {

// Forward-only cursor over the locked template bytes; start_ is kept only so AlignToDword can
// measure offsets from the template's first byte.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* start) : start_(start), at_(start) {}

    // memcpy instead of a pointer cast, so a value can be read at any byte offset whatever its
    // alignment.
    template <typename T> T Read() {
        T value;
        memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    // Consumes the terminating zero as well, so an empty string costs exactly one WCHAR and leaves
    // the cursor on the next field.
    std::wstring ReadString() {
        std::wstring text;
        for (WCHAR c = Read<WCHAR>(); c != 0; c = Read<WCHAR>())
            text += c;
        return text;
    }

    // Peeks at the first word without moving: 0xFFFF means the next word is an ordinal, and
    // anything else is the first character of a zero-terminated string, so it must be read again
    // by ReadString.
    NameOrOrdinal ReadNameOrOrdinal() {
        NameOrOrdinal field;
        WORD first;
        memcpy(&first, at_, sizeof first);
        if (first == 0xFFFF) {
            at_ += sizeof first;
            field.ordinal = Read<WORD>();
        } else {
            field.name = ReadString();
        }
        return field;
    }

    void Skip(size_t bytes) { at_ += bytes; }

    // Items start on a DWORD boundary from the start of the template.
    void AlignToDword() { at_ = start_ + ((at_ - start_ + 3) & ~size_t{3}); }

private:
    const BYTE* start_;
    const BYTE* at_;
};

// The four shorts are x, y, cx and cy, so right and bottom end up holding the width and the
// height.
RECT ReadUnits(TemplateReader& in) {
    RECT units;
    units.left = in.Read<short>();
    units.top = in.Read<short>();
    units.right = in.Read<short>();
    units.bottom = in.Read<short>();
    return units;
}

// The two layouts differ in field order and width: the extended item has a help id, puts exStyle
// before style and uses a DWORD id, while the plain item's WORD id passes through short, so 0xFFFF
// reads as -1.
DialogItem ReadItem(TemplateReader& in, bool extended) {
    in.AlignToDword();
    DialogItem item;
    if (extended) {
        in.Read<DWORD>(); // help id
        item.exStyle = in.Read<DWORD>();
        item.style = in.Read<DWORD>();
        item.units = ReadUnits(in);
        item.id = static_cast<int>(in.Read<DWORD>());
    } else {
        item.style = in.Read<DWORD>();
        item.exStyle = in.Read<DWORD>();
        item.units = ReadUnits(in);
        item.id = static_cast<short>(in.Read<WORD>());
    }
    item.windowClass = in.ReadNameOrOrdinal();
    item.text = in.ReadNameOrOrdinal();
    // A length word comes first, then that many bytes of creation data are skipped.
    in.Skip(in.Read<WORD>()); // creation data
    return item;
}

} // namespace

DialogTemplate LoadDialogTemplate(HMODULE module, int id) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!found)
        throw std::runtime_error("no dialog template " + std::to_string(id));
    TemplateReader in(static_cast<const BYTE*>(LockResource(LoadResource(module, found))));

    DialogTemplate dialog;
    // In a plain template these two words are the low and high halves of the style, which MAKELONG
    // rebuilds; only version 1 with signature 0xFFFF marks the extended layout.
    const WORD version = in.Read<WORD>();
    const WORD signature = in.Read<WORD>();
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        in.Read<DWORD>(); // help id
        dialog.exStyle = in.Read<DWORD>();
        dialog.style = in.Read<DWORD>();
    } else {
        dialog.style = MAKELONG(version, signature);
        dialog.exStyle = in.Read<DWORD>();
    }
    const WORD itemCount = in.Read<WORD>();
    dialog.units = ReadUnits(in);
    dialog.menu = in.ReadNameOrOrdinal();
    dialog.windowClass = in.ReadNameOrOrdinal();
    dialog.title = in.ReadString();
    // The font fields exist only when the style has DS_SETFONT; weight, italic and charset are
    // stored only in the extended layout and otherwise keep their zero defaults.
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.Read<WORD>();
        if (dialog.extended) {
            dialog.weight = in.Read<WORD>();
            dialog.italic = in.Read<BYTE>();
            dialog.charset = in.Read<BYTE>();
        }
        dialog.typeface = in.ReadString();
    }
    for (WORD i = 0; i < itemCount; ++i)
        dialog.items.push_back(ReadItem(in, dialog.extended));
    return dialog;
}
