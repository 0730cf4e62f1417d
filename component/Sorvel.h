#pragma once
// The calendar dialog: a heading, the month grid, stepping buttons, accept and cancel.
// The date travels in and out through the captions of four hidden labels.
#include <functional>
#include <optional>

#include "sorvel/calendar/Calendar.h"
#include "sorvel/forms/Buttons.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/StdCtrls.h"

namespace Sorvel {

class SORVEL_EXPORT TSorvelBox : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1 STORED false)
    Q_PROPERTY(TCalendar* Calendar1 MEMBER Calendar1 STORED false)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1 STORED false)
    Q_PROPERTY(TButton* PrevMo MEMBER PrevMo STORED false)
    Q_PROPERTY(TButton* NextMo MEMBER NextMo STORED false)
    Q_PROPERTY(TButton* PrevYr MEMBER PrevYr STORED false)
    Q_PROPERTY(TButton* NextYr MEMBER NextYr STORED false)
    Q_PROPERTY(TButton* Today MEMBER Today STORED false)
    Q_PROPERTY(TBitBtn* PrevDay MEMBER PrevDay STORED false)
    Q_PROPERTY(TBitBtn* NextDay MEMBER NextDay STORED false)
    Q_PROPERTY(TBitBtn* OKBtn MEMBER OKBtn STORED false)
    Q_PROPERTY(TBitBtn* CancelBtn MEMBER CancelBtn STORED false)
    Q_PROPERTY(TLabel* DummyMo MEMBER DummyMo STORED false)
    Q_PROPERTY(TLabel* DummyDay MEMBER DummyDay STORED false)
    Q_PROPERTY(TLabel* DummyYear MEMBER DummyYear STORED false)
    Q_PROPERTY(TLabel* DummyOrder MEMBER DummyOrder STORED false)

public:
    Q_INVOKABLE explicit TSorvelBox(TComponent* AOwner);
    // From another stored layout of the same form (DesktopLayout): its controls by the same
    // names, its handlers the same.
    TSorvelBox(TComponent* AOwner, const char* Layout);
    static constexpr const char* DesignedLayout = ":/layouts/Sorvel.lyt";
    static constexpr const char* DesktopLayout = ":/layouts/SorvelDesktop.lyt";
    ~TSorvelBox() override;

    TPanel* Panel1 = nullptr;
    TCalendar* Calendar1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* PrevMo = nullptr;
    TButton* NextMo = nullptr;
    TButton* PrevYr = nullptr;
    TButton* NextYr = nullptr;
    TButton* Today = nullptr;
    TBitBtn* PrevDay = nullptr;
    TBitBtn* NextDay = nullptr;
    TBitBtn* OKBtn = nullptr;
    TBitBtn* CancelBtn = nullptr;
    TLabel* DummyMo = nullptr;
    TLabel* DummyDay = nullptr;
    TLabel* DummyYear = nullptr;
    TLabel* DummyOrder = nullptr;
    // Most dialogs show neither, so each is made when first asked for.
    // Hidden until given a caption: a button of the caller's beside accept and cancel.
    TButton* ExtraBtn();
    // Hidden until given a prompt (ShowPrompt).
    TLabel* PromptLabel();

    // Shows Markup above the calendar, the dialog widened for it up to PromptWidthLimit and
    // the rest wrapped. Markup is text with the tags b, i, u, s, tt, big, small and span (font,
    // foreground, weight, style, size, underline, strikethrough) and the character entities;
    // what is no such tag shows as written. Each stretch is drawn in its own look; the label's
    // text (and what a screen reader reads) is the plain text.
    void ShowPrompt(const String& Markup);
    // Places the prompt, the calendar's panel and the row of buttons (each as wide as its
    // caption beside its picture) as laid out, the dialog grown to hold them and, centred, to
    // at least OuterWidth by OuterHeight, each held to the screen's work area.
    // A size asked for beyond the laid-out one stretches the calendar's panel: the grid's cells
    // grow, the heading widens and the buttons keep their rows, centred below it. Without a size,
    // the one asked before: the dialog is arranged again when it shows, in the font in effect.
    void Arrange(int OuterWidth = 0, int OuterHeight = 0);
    // Where FormShow puts the window once arranged: its left and top edges (a negative one counts
    // from the screen's right or bottom edge; unset, the edge stays), or centred on the pointer.
    std::optional<int> PlaceLeft, PlaceTop;
    bool PlaceAtPointer = false;
    void Place();
    // The widest a prompt makes the client area before it wraps.
    static constexpr int PromptWidthLimit = 480;
    // Shows the dialog in the locale (see TSorvelDialog::Locale), the week starting on
    // StartOfWeek (0 = Sunday) or, for -1, on the locale's first day. Called once, before the
    // dialog shows.
    void UseLocale(const String& Name, int StartOfWeek);
    // Typing a date into the grid opens an entry over the heading (TDateEntry), reading numbers
    // in the heading's order. Called once, after UseLocale.
    void AllowTyping();
    // Adds the column of week numbers before the grid, the dialog growing by it. Called once,
    // before UseLocale.
    void ShowWeekNumbers();

    // Called after each change of the grid's day, for the component to report it.
    std::function<void(TObject* Sender)> OnDateMove;

    Q_INVOKABLE void PrevDayClick(TObject* Sender);
    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Calendar1Change(TObject* Sender);
    Q_INVOKABLE void NextDayClick(TObject* Sender);
    Q_INVOKABLE void PrevMoClick(TObject* Sender);
    Q_INVOKABLE void NextMoClick(TObject* Sender);
    Q_INVOKABLE void PrevYrClick(TObject* Sender);
    Q_INVOKABLE void NextYrClick(TObject* Sender);
    Q_INVOKABLE void TodayClick(TObject* Sender);
    Q_INVOKABLE void OKBtnClick(TObject* Sender);
    Q_INVOKABLE void FormShow(TObject* Sender);

private:
    TButton* FExtraBtn = nullptr;
    TLabel* FPromptLabel = nullptr;
    TLabel* FButtonGauge = nullptr;
    // Never shown: a button caption's width is measured on it, in the buttons' font.
    TLabel* ButtonGauge();
    // Read from DesignedLayout: the controls made later take its look.
    bool FDesignedLook = false;
    // The heading line for the grid's day.
    void ShowHeading();
    // Our own text in the dialog's language.
    String Translated(const String& Text) const;
    // Left as laid out, or mirrored in a client area Client wide when the dialog reads right to
    // left.
    int Placed(int Left, int Width, int Client) const;
    // The places as laid out, which Arrange starts from each time.
    struct TLaid {
        int ClientWidth, ClientHeight, PanelLeft, PanelTop, ButtonsLeft, ButtonsTop, ButtonWidth, ButtonGap,
            Margin;  // the dialog's edge to its controls
    } FLaid{};
    // What Arrange has stretched the panel by, beyond its laid-out size, and the size asked of it.
    int FStretchWidth = 0, FStretchHeight = 0;
    int FAskedWidth = 0, FAskedHeight = 0;
    void Stretch(int Width, int Height);
    // Of a control in the panel: whether its middle is right of the panel's.
    bool RightOfMiddle(const TControl* Control) const
    {
        return 2 * Control->Left() + Control->Width() > Panel1->Width();
    }
};

// The dialog being shown; cleared when it is freed.
extern SORVEL_EXPORT TSorvelBox* SorvelBox;
// The date FormShow hands to the grid.
extern SORVEL_EXPORT TDateTime SelectedDate;
// The plain text of a prompt's markup (see TSorvelBox::ShowPrompt): tags taken out, entities
// replaced.
SORVEL_EXPORT String PromptText(const String& Markup);
// Indexed by month, 1 to 12.
extern SORVEL_EXPORT const char* const MonthNames[13];

}  // namespace Sorvel
