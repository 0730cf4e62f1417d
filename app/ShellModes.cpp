// The modes of sorvel-pick beside zenity's: which one runs, and what each does to the dialog.
#include <algorithm>
#include <ostream>

#include "sorvel/app/ShellModes.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Locale.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
// The modal results of yad's buttons, one a slot of the button row; above every mr* constant.
constexpr int FirstButtonResult = 100;

TDateTime ShownDate(const int Shown[3])
{
    TDateTime Date = 0;
    return TryEncodeDate(Shown[0], Shown[1], Shown[2], Date) ? Date : 0;
}
}  // namespace

TShell ShellOf(const String& ProgramName, const std::vector<String>& Args)
{
    for (const String& Arg : Args) {
        if (Arg == "--") break;
        if (Arg == "--yad") return TShell::Yad;
        if (Arg == "--kdialog") return TShell::Kdialog;
    }
    const String Base = ProgramName.substr(ProgramName.rfind('/') + 1);
    if (Base == "yad") return TShell::Yad;
    if (Base == "kdialog") return TShell::Kdialog;
    return TShell::Zenity;
}

TRequest ParseShellArgs(TShell Shell, const std::vector<String>& Args)
{
    TRequest Request;
    Request.Shell.Mode = Shell;
    if (Shell == TShell::Zenity) return ParseArgs(Args);
    // yad skips what it does not know, as its option parser is told to; kdialog refuses it.
    if (Shell == TShell::Yad) return ParseTable(YadOptions(), Args, Request, true);
    return ParseTable(KdialogOptions(), Args, Request, false);
}

void TShellRun::Setup(TSorvelDialog& Dialog) const
{
    const TShellRequest& S = FRequest.Shell;
    if (S.Mode == TShell::Yad) {
        // A date typed would open an entry, which takes the focus from a popup.
        Dialog.SetAllowTyping(false);
        if (!S.DetailsFile.empty()) Dialog.SetMarkedDays(ReadDetails(S.DetailsFile, FRequest.DateFormat));
        if (!S.Center && (S.PosX || S.PosY || S.Mouse)) Dialog.SetPosition(poDesigned);
        std::vector<TShellButton> Buttons = S.Buttons;
        // yad's own OK and Cancel are the dialog's, in its language.
        if (Buttons.empty()) Buttons = {{"", 0}, {"", 1}};
        std::vector<TSorvelDialog::TDialogButton> Row;
        for (size_t i = 0; i < Buttons.size() && !S.NoButtons; ++i) {
            const TShellButton& B = Buttons[i];
            const String Label = B.Stock ? TLocale(FRequest.Locale).Translate("sorvel-pick", B.Label) : B.Label;
            // The status is the button's own, not the accept button's check of the day.
            Row.push_back({B.Label.empty() ? String() : ButtonCaption(Label), FirstButtonResult + int(i)});
        }
        Dialog.SetButtons(Row);
        // Enter that no focused button took picks the day as a double-click does: yad's default
        // response.
        Dialog.SetEnterPicks(true);
        Dialog.SetCloseOnDeactivate(S.CloseOnUnfocus);
        Dialog.SetWindowHints({S.Undecorated, S.OnTop, S.SkipTaskbar, S.Sticky});
    } else {
        Dialog.SetAllowTyping(false);
        TDateTime Date = 0;
        if (!S.Default.empty() && TLocale(FRequest.Locale).ReadDate(S.Default, S.QtDateFormat, Date)) {
            int Year = 0, Month = 0, Day = 0;
            DecodeDate(Date, Year, Month, Day);
            Dialog.SetYear(Smallint(Year));
            Dialog.SetMonth(Smallint(Month));
            Dialog.SetDay(Smallint(Day));
        }
        if (S.PosX || S.PosY) Dialog.SetPosition(poDesigned);
    }
    if (S.Mouse && !S.Center)
        Dialog.SetPlace({}, {}, true);
    else if ((S.PosX || S.PosY) && !S.Center)
        Dialog.SetPlace(S.PosX, S.PosY);
}

String TShellRun::Date(const int Shown[3]) const
{
    if (FRequest.Shell.Mode == TShell::Kdialog)
        return TLocale(FRequest.Locale).FormatDate(ShownDate(Shown), FRequest.Shell.QtDateFormat);
    return FormatDate(FRequest.DateFormat, Shown[0], Shown[1], Shown[2]);
}

int TShellRun::Status(bool Accepted, int Ended, bool TimedOut, const int Shown[3], std::ostream& Out) const
{
    const TShellRequest& S = FRequest.Shell;
    if (S.Mode == TShell::Kdialog) {
        // kdialog's documented statuses: 0 with the date, 1 cancelled.
        if (!Accepted) return Cancelled;
        Out << Date(Shown) << '\n';
        return Picked;
    }
    if (TimedOut) return YadTimedOut;
    std::vector<TShellButton> Buttons = S.Buttons;
    if (Buttons.empty()) Buttons = {{"", 0}, {"", 1}};
    int Code = YadClosed;
    if (Accepted)
        Code = 0;  // a double-click, or Enter with no buttons: yad's default response
    else if (Ended >= FirstButtonResult && Ended < FirstButtonResult + int(Buttons.size()))
        Code = Buttons[size_t(Ended - FirstButtonResult)].Code;
    // yad prints the date for an even status, and never for its own 252.
    if (Code != YadClosed && Code % 2 == 0) Out << Date(Shown) << '\n';
    return Code;
}

}  // namespace SorvelPick

}  // namespace Sorvel
