#pragma once
// The date-picker component: Execute shows the calendar dialog and returns the date picked.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sorvel/core/Classes.h"
#include "sorvel/core/QtValues.h"
#include "sorvel/forms/Graphics.h"

class QWidget;

namespace Sorvel {

class TSorvelBox;

namespace SorvelDlg {
Q_NAMESPACE_EXPORT(SORVEL_EXPORT)
// The order of the dialog's heading line.
enum TDateOrder : uint8_t { MonthDayYear, DayMonthYear };
Q_ENUM_NS(TDateOrder)
// The first column of the week; dowLocaleDefault takes the locale's (Sunday without one).
enum TCalDayOfWeek : uint8_t {
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday,
    dowSunday,
    dowLocaleDefault
};
Q_ENUM_NS(TCalDayOfWeek)
// Whole days of the week, as a set: [wdSaturday, wdSunday].
enum TWeekday : uint8_t {
    wdMonday = 1,
    wdTuesday = 2,
    wdWednesday = 4,
    wdThursday = 8,
    wdFriday = 16,
    wdSaturday = 32,
    wdSunday = 64
};
Q_DECLARE_FLAGS(TWeekdays, TWeekday)
Q_FLAG_NS(TWeekdays)
// The calendar the dialog shows: the Gregorian, the Persian (Solar Hijri), the Islamic civil
// (tabular), or the Thai solar (the Gregorian with the Buddhist era's years).
enum TCalSystem : uint8_t { csGregorian, csPersian, csIslamicCivil, csThaiSolar };
Q_ENUM_NS(TCalSystem)
// The dialog's stored layout: lkDesigned as it was designed; lkDesktop the style's own buttons
// with words, a flat grid with larger cells, in the desktop's font and palette.
enum TLook : uint8_t { lkDesigned, lkDesktop };
Q_ENUM_NS(TLook)
}  // namespace SorvelDlg

using SorvelDlg::csGregorian;
using SorvelDlg::csIslamicCivil;
using SorvelDlg::csPersian;
using SorvelDlg::csThaiSolar;
using SorvelDlg::DayMonthYear;
using SorvelDlg::dowFriday;
using SorvelDlg::dowLocaleDefault;
using SorvelDlg::dowMonday;
using SorvelDlg::dowSaturday;
using SorvelDlg::dowSunday;
using SorvelDlg::dowThursday;
using SorvelDlg::dowTuesday;
using SorvelDlg::dowWednesday;
using SorvelDlg::lkDesigned;
using SorvelDlg::lkDesktop;
using SorvelDlg::MonthDayYear;
using SorvelDlg::TCalDayOfWeek;
using SorvelDlg::TCalSystem;
using SorvelDlg::TDateOrder;
using SorvelDlg::TLook;
using SorvelDlg::TWeekday;
using SorvelDlg::TWeekdays;
using SorvelDlg::wdFriday;
using SorvelDlg::wdMonday;
using SorvelDlg::wdSaturday;
using SorvelDlg::wdSunday;
using SorvelDlg::wdThursday;
using SorvelDlg::wdTuesday;
using SorvelDlg::wdWednesday;

class SORVEL_EXPORT TSorvelDialog : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.DateDisplayOrder", "MonthDayYear")
    Q_CLASSINFO("Default.FirstDayOfWeek", "dowLocaleDefault")
    Q_CLASSINFO("Default.Position", "poDesigned")
    Q_CLASSINFO("Default.AllowTyping", "False")
    Q_CLASSINFO("Default.UnavailableWeekdays", "[]")
    Q_CLASSINFO("Default.ShowWeekNumbers", "False")
    Q_CLASSINFO("Default.MarkToday", "False")
    Q_CLASSINFO("Default.CalendarSystem", "csGregorian")
    Q_CLASSINFO("Default.Look", "lkDesigned")
    Q_CLASSINFO("Default.DialogWidth", "0")
    Q_CLASSINFO("Default.DialogHeight", "0")
    Q_PROPERTY(Smallint Year MEMBER FYear NOTIFY DateChanged)
    Q_PROPERTY(Smallint Month MEMBER FMonth NOTIFY DateChanged)
    Q_PROPERTY(Smallint Day MEMBER FDay NOTIFY DateChanged)
    Q_PROPERTY(bool ShowHint MEMBER FShowHint)
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Smallint HelpContext MEMBER FHelpContext)
    Q_PROPERTY(String About READ GetAbout WRITE SetAbout)
    Q_PROPERTY(Sorvel::SorvelDlg::TDateOrder DateDisplayOrder READ DateDisplayOrder WRITE SetDateDisplayOrder)
    Q_PROPERTY(String Prompt READ Prompt WRITE SetPrompt)
    Q_PROPERTY(String Locale READ Locale WRITE SetLocale)
    Q_PROPERTY(Sorvel::SorvelDlg::TCalDayOfWeek FirstDayOfWeek READ FirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(Sorvel::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool AllowTyping READ AllowTyping WRITE SetAllowTyping)
    Q_PROPERTY(Sorvel::TDateText MinDate READ MinDate WRITE WriteMinDate)
    Q_PROPERTY(Sorvel::TDateText MaxDate READ MaxDate WRITE WriteMaxDate)
    Q_PROPERTY(Sorvel::SorvelDlg::TWeekdays UnavailableWeekdays READ UnavailableWeekdays WRITE SetUnavailableWeekdays)
    Q_PROPERTY(Sorvel::TDateEntries MarkedDays READ MarkedDays WRITE WriteMarkedDays)
    Q_PROPERTY(bool ShowWeekNumbers READ ShowWeekNumbers WRITE SetShowWeekNumbers)
    Q_PROPERTY(bool MarkToday READ MarkToday WRITE SetMarkToday)
    Q_PROPERTY(Sorvel::SorvelDlg::TCalSystem CalendarSystem READ CalendarSystem WRITE SetCalendarSystem)
    Q_PROPERTY(Sorvel::SorvelDlg::TLook Look READ Look WRITE SetLook)
    Q_PROPERTY(String Title READ Title WRITE SetTitle)
    Q_PROPERTY(String OKCaption READ OKCaption WRITE SetOKCaption)
    Q_PROPERTY(String CancelCaption READ CancelCaption WRITE SetCancelCaption)
    Q_PROPERTY(String ExtraCaption READ ExtraCaption WRITE SetExtraCaption)
    Q_PROPERTY(int DialogWidth READ DialogWidth WRITE SetDialogWidth)
    Q_PROPERTY(int DialogHeight READ DialogHeight WRITE SetDialogHeight)
    // --- The Qt face: Year, Month and Day as one QDate, for a Qt program. ---
    Q_PROPERTY(QDate Date READ Date WRITE SetDate NOTIFY DateChanged STORED false)
    // --- end of the Qt face ---

public:
    // With an owner in the form designer, shows the About box.
    Q_INVOKABLE explicit TSorvelDialog(TComponent* AOwner);
    // Freed while its dialog is up, it ends that dialog; Execute then returns false.
    ~TSorvelDialog() override;

    // Shows the dialog modally on Year, Month and Day (or today when they are no date) and
    // puts the picked date back. True when the user accepted a date.
    bool Execute();
    // The same over Owner's window: the dialog is transient for it (and, with Position
    // poOwnerFormCenter, centred over it). Execute() opens over the program's active window.
    bool Execute(QWidget* Owner);

    Smallint Year() const { return FYear; }
    void SetYear(Smallint Value) { FYear = Value; }
    Smallint Month() const { return FMonth; }
    void SetMonth(Smallint Value) { FMonth = Value; }
    Smallint Day() const { return FDay; }
    void SetDay(Smallint Value) { FDay = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    String Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = ShortText(Value); }
    Smallint HelpContext() const { return FHelpContext; }
    void SetHelpContext(Smallint Value) { FHelpContext = Value; }
    // Always the fixed text that the form designer shows; what is written is ignored.
    String GetAbout() const;
    void SetAbout(const String& Value);
    TDateOrder DateDisplayOrder() const { return FDateDisplayOrder; }
    void SetDateDisplayOrder(TDateOrder Value);
    // Shown above the calendar, and the dialog's accessible description; empty for none. A
    // few tags of markup are drawn (see TSorvelBox::ShowPrompt).
    String Prompt() const { return FPrompt; }
    void SetPrompt(const String& Value) { FPrompt = Value; }
    // Empty (the default): the fixed English dialog. "system": QLocale() once the program set a
    // default with QLocale::setDefault, else the process's locale (LC_ALL, else LC_TIME, else
    // LANG), and the program's own translators before ours. A name ("de_DE", "ar_EG", "ja_JP"):
    // that locale. With a locale the heading, weekday names, digits, reading direction, spoken
    // dates and our own texts are the locale's, and DateDisplayOrder gives way to its order. A
    // locale that is C, POSIX or unknown gives the English dialog.
    String Locale() const { return FLocale; }
    void SetLocale(const String& Value) { FLocale = Value; }
    TCalDayOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TCalDayOfWeek Value) { FFirstDayOfWeek = Value; }
    // Where the dialog opens: poDesigned (the default) where its stored layout says,
    // poOwnerFormCenter centred over its owner window, poScreenCenter centred on the owner's
    // screen. The other positions open as poDesigned.
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    // Typing a digit or a letter into the grid opens an entry over the heading that reads a date
    // (ISO 8601, the locale's short date, or the English dialog's order) and goes there on Enter.
    bool AllowTyping() const { return FAllowTyping; }
    void SetAllowTyping(bool Value) { FAllowTyping = Value; }
    // The earliest and latest day that can be picked, in ISO 8601 ("2026-12-22"); empty (the
    // default) for no limit. Days beyond them are drawn unavailable and cannot be picked by the
    // mouse, the keys, Today or a step; Execute on a date beyond one opens on it. A text that is
    // no such date of years 1 to 9999 throws Exception and changes nothing; a minimum after the
    // maximum throws from Execute, before anything is shown.
    String MinDate() const { return FMinDate; }
    void SetMinDate(const String& Value);
    String MaxDate() const { return FMaxDate; }
    void SetMaxDate(const String& Value);
    // Whole weekdays that are unavailable (a booking form's weekend): shown and reached by the
    // keys, but accepting one keeps the dialog open and says why.
    TWeekdays UnavailableWeekdays() const { return FUnavailableWeekdays; }
    void SetUnavailableWeekdays(TWeekdays Value) { FUnavailableWeekdays = Value; }
    // Asked for each day the dialog shows or is to accept: set Available to false for a day that
    // cannot be taken (a holiday, a booked day). It may run for any day, often; an exception it
    // throws makes the day unavailable and is shown once.
    std::function<void(int Year, int Month, int Day, bool& Available)> OnDayAvailable;
    // Days drawn marked, each "YYYY-MM-DD:note" ("2026-12-25:Christmas Day"; the note may be
    // empty). The note is the day's tooltip and part of what a screen reader says. An entry that
    // does not start with such a date throws Exception and changes nothing.
    std::vector<String> MarkedDays() const { return FMarkedDays; }
    void SetMarkedDays(const std::vector<String>& Value);
    // A column of ISO 8601 week numbers before the days; the dialog grows by it.
    bool ShowWeekNumbers() const { return FShowWeekNumbers; }
    void SetShowWeekNumbers(bool Value) { FShowWeekNumbers = Value; }
    // Today's day outlined whatever day is selected, following the clock across midnight.
    bool MarkToday() const { return FMarkToday; }
    void SetMarkToday(bool Value) { FMarkToday = Value; }
    // The calendar of the grid, the heading, the steps, the limits as drawn, typed and spoken
    // dates. Year, Month, Day, MinDate, MaxDate, MarkedDays and OnDayAvailable stay Gregorian.
    TCalSystem CalendarSystem() const { return FCalendarSystem; }
    void SetCalendarSystem(TCalSystem Value) { FCalendarSystem = Value; }
    // The dialog's look (see TLook): the keys, names, speech and rules are the same in both.
    TLook Look() const { return FLook; }
    void SetLook(TLook Value) { FLook = Value; }
    // A window of another program (an X window id) the next Execute opens over in place of the
    // active window; 0 for none.
    void SetOwnerWindowId(uintptr_t WindowId) { FOwnerWindowId = WindowId; }

    // A button of the row, ending the dialog with its own Result (see ModalResult) and no check
    // of the day; an empty Caption keeps the dialog's own words of the button in its place.
    struct TDialogButton {
        String Caption;
        TModalResult Result = 0;
    };
    // Up to three buttons in place of accept and cancel (a fourth is left out); none hides the
    // row. Esc and the window's close then end the dialog with mrCancel, never a button's
    // Result. Not called: accept and cancel as laid out.
    void SetButtons(const std::vector<TDialogButton>& Buttons)
    {
        FButtons = Buttons;
        FButtonsSet = true;
    }
    // Enter that no focused button takes picks the day shown, as a double-click does; Esc ends
    // the dialog with mrCancel.
    bool EnterPicks() const { return FEnterPicks; }
    void SetEnterPicks(bool Value) { FEnterPicks = Value; }
    // The dialog ends with mrCancel when another window takes the focus: a panel's popup.
    bool CloseOnDeactivate() const { return FCloseOnDeactivate; }
    void SetCloseOnDeactivate(bool Value) { FCloseOnDeactivate = Value; }
    // The window drawn without a frame, kept above others, off the task bar, on every desktop,
    // as far as the window system offers each.
    struct TWindowHints {
        bool Frameless = false, StayOnTop = false, SkipTaskbar = false, Sticky = false;
    };
    void SetWindowHints(const TWindowHints& Hints) { FWindowHints = Hints; }
    // Where the window opens, in place of Position: its left and top edges on the screen (a
    // negative one counts from the right or bottom edge, unset keeps the edge it has), or, with
    // AtPointer, centred on the pointer.
    void SetPlace(std::optional<int> Left, std::optional<int> Top, bool AtPointer = false)
    {
        FPlaceLeft = Left;
        FPlaceTop = Top;
        FPlaceAtPointer = AtPointer;
    }

    // The window's title in full, in place of Caption (which keeps 255 characters); empty for
    // Caption.
    String Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    // The accept and cancel buttons' texts in full ('&' before the access key); empty for the
    // dialog's own. The buttons widen to hold them.
    String OKCaption() const { return FOKCaption; }
    void SetOKCaption(const String& Value) { FOKCaption = Value; }
    String CancelCaption() const { return FCancelCaption; }
    void SetCancelCaption(const String& Value) { FCancelCaption = Value; }
    // A third button of the caller's after accept and cancel, shown when this is not empty.
    // It ends the dialog with mrYes (ModalResult); Execute returns false.
    String ExtraCaption() const { return FExtraCaption; }
    void SetExtraCaption(const String& Value) { FExtraCaption = Value; }
    // The window's outer size at least (0: as laid out), the dialog centred in it; held to the
    // screen's work area.
    int DialogWidth() const { return FDialogWidth; }
    void SetDialogWidth(int Value) { FDialogWidth = Value; }
    int DialogHeight() const { return FDialogHeight; }
    void SetDialogHeight(int Value) { FDialogHeight = Value; }
    // How the last dialog ended: mrOk (accepted), mrCancel (cancelled, closed, or ended by
    // Close or the application terminating) or mrYes (the extra button); 0 before the first.
    TModalResult ModalResult() const { return FModalResult; }
    // The day on the grid, while the dialog is up, and as it was when the dialog ended, however
    // it ended (a time limit that closes it prints the day shown); 0 before the first.
    Smallint ShownYear() const { return FShown[0]; }
    Smallint ShownMonth() const { return FShown[1]; }
    Smallint ShownDay() const { return FShown[2]; }
    // Ends the dialog that is up as cancelled (Execute returns false); nothing when none is.
    void Close();

    // --- The Qt face (SorvelQt.cpp): Qt's value types and signals for a Qt program. Each
    // takes or gives the same values as the interface above. ---

    // One call: the dialog centred over Parent on Initial (today for a null date), titled Title,
    // limited to Min and Max (a null date for no limit). The date accepted, or none when the
    // dialog was cancelled. Throws EDateError for a date it cannot take.
    static std::optional<QDate> GetDate(QWidget* Parent, const QDate& Initial = {}, const QString& Title = {},
                                        const QDate& Min = {}, const QDate& Max = {});

    // Year, Month and Day as a QDate; a null date when they are no date.
    QDate Date() const;
    // Throws EDateError, changing nothing, for an invalid date or one outside years 1 to 9999.
    void SetDate(const QDate& Value);
    // The limits (MinDate, MaxDate); a null date (QDate holds an invalid one as null) for no
    // limit. Throws EDateError, changing nothing, for a date outside years 1 to 9999 or Min
    // after Max.
    QDate MinimumDate() const;
    void SetMinimumDate(const QDate& Value);
    QDate MaximumDate() const;
    void SetMaximumDate(const QDate& Value);
    void SetDateRange(const QDate& Min, const QDate& Max);
    // Each date with its note; throws EDateError, changing nothing, for a date outside years 1
    // to 9999.
    void SetMarkedDays(const QMap<QDate, QString>& Value);
    // The locale's dialog (see Locale); QLocale::c() for the English one.
    void SetLocale(const QLocale& Value);
    void SetFirstDayOfWeek(Qt::DayOfWeek Value);
    // Returns at once (throwing as Execute would before anything shows); the dialog shows once
    // the event loop runs, by the same rules as Execute, modal to the application, and ends
    // with Finished (Year, Month and Day set on accept). Owner must outlive the dialog.
    void Open(QWidget* Owner = nullptr);

Q_SIGNALS:
    // While the dialog is up, each day the grid moves to.
    void DateShown(const QDate& Date);
    // The date accepted, as the dialog ends.
    void DateAccepted(const QDate& Date);
    // The dialog ended, accepted or not (Execute's result).
    void Finished(bool Accepted);
    // Year, Month and Day changed by an accepted date, by SetDate or by name.
    void DateChanged();

private:
    // Told by the dialog of each day its grid moves to (Showing once its window is up) and of
    // its end: they emit the signals.
    void Moved(int Year, int Month, int Day, bool Showing);
    void Ended(bool Accepted, bool DateChanged);
    // Throws EDateError when MinDate is after MaxDate.
    void CheckRange() const;
    // Written by name. setProperty has refused what does not convert to TDateText or
    // TDateEntries; what is left is refused here too, as it was, since no exception may pass
    // back through Qt's frames. While a layout is read it throws for the reader to name its line.
    void WriteMinDate(const String& Value);
    void WriteMaxDate(const String& Value);
    void WriteMarkedDays(const std::vector<String>& Value);
    // --- end of the Qt face ---

    Smallint FYear = 0;
    Smallint FMonth = 0;
    Smallint FDay = 0;
    bool FShowHint = false;
    String FCaption;
    Smallint FHelpContext = 0;
    TDateOrder FDateDisplayOrder = MonthDayYear;
    String FPrompt;
    TSorvelBox* FBox = nullptr;  // the dialog this one shows, while it is up
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    String FLocale;
    TCalDayOfWeek FFirstDayOfWeek = dowLocaleDefault;
    TPosition FPosition = poDesigned;
    uintptr_t FOwnerWindowId = 0;
    bool FAllowTyping = false;
    String FMinDate, FMaxDate;
    TWeekdays FUnavailableWeekdays;
    TCalSystem FCalendarSystem = csGregorian;
    std::vector<String> FMarkedDays;
    bool FShowWeekNumbers = false;
    bool FMarkToday = false;
    TLook FLook = lkDesigned;
    String FTitle, FOKCaption, FCancelCaption, FExtraCaption;
    int FDialogWidth = 0, FDialogHeight = 0;
    TModalResult FModalResult = 0;
    std::vector<TDialogButton> FButtons;
    bool FButtonsSet = false, FEnterPicks = false, FCloseOnDeactivate = false;
    TWindowHints FWindowHints;
    std::optional<int> FPlaceLeft, FPlaceTop;
    bool FPlaceAtPointer = false;
    Smallint FShown[3] = {};
};

// Shows the About box modally and frees it.
SORVEL_EXPORT void ShowAbout();

// Registers the component's classes for the layout reader and its compiled-in layouts and
// pictures. The component does it by itself when it is linked; calling it again does nothing.
SORVEL_EXPORT void RegisterSorvelComponents();

}  // namespace Sorvel

Q_DECLARE_OPERATORS_FOR_FLAGS(Sorvel::SorvelDlg::TWeekdays)
