#pragma once

#include <span>
#include <string_view>

// A dialog described as data: its caption, its size and its controls in tab order, all
// positions and sizes in dialog units. ui/ turns a template into widgets, converting the units
// to pixels from the dialog font, so the proportions hold at any font size.
namespace res {

enum class ControlKind {
    PushButton,
    DefPushButton, // receives Enter wherever the focus is in the dialog
    CheckBox,      // an automatic check box
    ListView,      // report view: columns, full rows, several rows selectable, no sorting
    ProgressBar,
    Edit,     // one line, scrolls sideways as text is typed
    ComboBox, // a drop-down list to pick one item from; the dialog fills in the items
    Static,   // left-aligned text, wrapped at word boundaries
    Icon,     // the application icon
    GroupBox,
};

// Style bits a template gives a control.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kHidden = 1u << 0,    // not shown when the dialog is created
    kNoPrefix = 1u << 1,  // static text: "&" is shown as it is, not as an access key
    kReadOnly = 1u << 2,  // edit box: text can be selected and copied, not changed
    kMultiLine = 1u << 3, // edit box: several lines, Enter starts a new one
    kNumber = 1u << 4,    // edit box: digits only
};

// Style bits of the dialog itself. Every dialog has a caption and a close box.
enum DialogStyle : unsigned {
    kModalFrame = 0,        // fixed size
    kResizable = 1u << 0,   // sizing border
    kMinMaxBoxes = 1u << 1, // minimise and maximise boxes
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text; // UTF-8; "&" marks the access key, "&&" shows one "&"
    int x, y, cx, cy;      // dialog units
    unsigned style = kStyleNone;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;     // client size in dialog units
    int pointSize;  // the dialog font: the desktop's UI font family at this size
    unsigned style; // DialogStyle bits
    std::span<const ControlTemplate> controls; // in tab order
};

extern const DialogTemplate kAboutTemplate;   // 100
extern const DialogTemplate kSearchTemplate;  // 102
extern const DialogTemplate kAddPathTemplate; // 129
extern const DialogTemplate kInfoTemplate;    // 133
extern const DialogTemplate kOptionsTemplate; // 134

// A line the About box adds below its template's controls, in the room left at its foot: where
// the window menu opens.
extern const ControlTemplate kAboutMenuHint;

} // namespace res
