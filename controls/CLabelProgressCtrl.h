#pragma once

#include "ColorRef.h"
#include "ProgressMessages.h"

#include <QProgressBar>
#include <QString>

#include <cstdint>
#include <string>

// A progress bar that is also the status line: it paints a filled part, an empty part and,
// across both, one centred line of text (its window text, or the percentage when that is
// empty) whose colours swap at the bar's edge so every letter stays readable.
//
// It keeps its own range, position, step, colours and label; QProgressBar's own value and range
// are never used and its painting never runs. Use it from the UI thread only.
//
// "The control has a window" means the widget has been created (it, or a parent, was shown or
// create()d). Before that a position change is refused and colour and flag changes only store.
class CLabelProgressCtrl : public QProgressBar {
    Q_OBJECT

public:
    explicit CLabelProgressCtrl(QWidget* parent = nullptr);

    // The progress-bar messages, one operation each, with the messages' arguments and results.
    int SetRange(std::uint16_t lower, std::uint16_t upper);
    int SetRange32(int lower, int upper);
    // Returns the lower bound when `wantLower`, else the upper; fills `range` when given.
    int GetRange(bool wantLower, PBRANGE* range = nullptr) const;
    int GetPos() const { return m_nPosition; }
    // Returns the previous position, or -1 (changing nothing) when the control has no window.
    int SetPos(int position);
    int DeltaPos(int increment);
    int SetStep(int step);
    int StepIt();
    COLORREF SetBarColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF SetLabelColor(COLORREF colour);
    int ShowLabel(bool show);
    // A thin sunken edge around the bar, outside the area it paints into: the client area
    // shrinks by one pixel on every side, as a frame style does.
    void AddStaticEdge();

    // The same operations by message number: wParam and lParam as the message table gives
    // them (PBM_GETRANGE's lParam is a PBRANGE pointer or 0). Other messages answer 0.
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    // A total of items too large for 32 bits is shown on a range of 100000 steps.
    int SetRange64(std::int64_t total);
    // Call SetRange64 first.
    int SetPos64(std::int64_t count);

    // The label. Bytes are kept as given (a status text may hold a path); a QString is taken
    // as text the user typed. A null pointer counts as the empty text.
    void SetWindowText(const std::string& text);
    void SetWindowText(const char* text);
    void SetWindowText(const QString& text);
    std::string GetWindowText() const { return m_strLabel; }
    // Copies the label with its terminating zero into `buffer` of `bufferSize` bytes, zeroing
    // the rest, and returns its length. A label that does not fit is cut to bufferSize - 1
    // bytes and terminated, and that length is returned. No buffer, or no room: returns 0.
    int GetWindowText(char* buffer, int bufferSize) const;

    // What the control paints: the label, or the percentage when the label is empty.
    QString text() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HasWindow() const;
    bool HasRange() const;
    // (position - lower) / (upper - lower), exact for any 32-bit values; 0 for an empty range.
    double Fraction() const;
    void SetColour(COLORREF& field, COLORREF colour);
    void SetLabel(std::string label);

    COLORREF m_crLabel = CLR_DEFAULT;
    int m_nPosition = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    std::string m_strLabel;
    bool m_bShowLabel = true;
    int m_nFilledWidth = -1;
    COLORREF m_crBar = CLR_DEFAULT;
    COLORREF m_crBack = CLR_DEFAULT;
    double m_dCount = 0.0;
    double m_dTotal = 0.0;
    double m_dPercent = 0.0;
};
