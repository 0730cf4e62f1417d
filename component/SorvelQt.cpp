// TSorvelDialog's Qt face: Qt's values converted by the platform (QtValues.h) and handed to the
// component's own interface, and the signals.
#include <memory>

#include "sorvel/component/SorvelDlg.h"

namespace Sorvel {

// The dialog lives on the stack with no owner, so it is gone on return, and the chosen date is
// copied out first. Min after Max throws EDateError before anything is shown.
std::optional<QDate> TSorvelDialog::GetDate(QWidget* Parent, const QDate& Initial, const QString& Title,
                                            const QDate& Min, const QDate& Max)
{
    TSorvelDialog Dialog(nullptr);
    // An Initial without ISO text leaves the dialog's own starting date in place.
    if (!IsoTextOrEmpty(Initial, "Initial").empty()) Dialog.SetDate(Initial);
    Dialog.SetDateRange(Min, Max);
    Dialog.SetTitle(FromQString(Title));
    if (Parent) Dialog.SetPosition(poOwnerFormCenter);
    if (!Dialog.Execute(Parent)) return std::nullopt;
    return Dialog.Date();
}

QDate TSorvelDialog::Date() const { return DateAsQDate(FYear, FMonth, FDay); }

void TSorvelDialog::SetDate(const QDate& Value)
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(DateOfQDate(Value, "Date"), Year, Month, Day);
    // Compared before the fields are overwritten and signalled after all three are set, so a
    // receiver calling Date() reads the new day. Setting the same date again emits nothing.
    const bool Changed = Year != FYear || Month != FMonth || Day != FDay;
    FYear = LowWord(Year);
    FMonth = LowWord(Month);
    FDay = LowWord(Day);
    if (Changed) Q_EMIT DateChanged();
}

QDate TSorvelDialog::MinimumDate() const { return IsoAsQDate(FMinDate); }

QDate TSorvelDialog::MaximumDate() const { return IsoAsQDate(FMaxDate); }

// The other bound is passed along and checked too. With a range of 1 to 10 January, a minimum of 1
// February throws even if the maximum is to move next; SetDateRange moves both at once.
void TSorvelDialog::SetMinimumDate(const QDate& Value) { SetDateRange(Value, MaximumDate()); }

void TSorvelDialog::SetMaximumDate(const QDate& Value) { SetDateRange(MinimumDate(), Value); }

void TSorvelDialog::SetDateRange(const QDate& Min, const QDate& Max)
{
    // Both bounds are converted and compared before either is stored, so a throw keeps the old
    // range. An empty bound skips the order check.
    const String MinText = IsoTextOrEmpty(Min, "MinDate"), MaxText = IsoTextOrEmpty(Max, "MaxDate");
    // The texts order as the dates do.
    if (!MinText.empty() && !MaxText.empty() && MinText > MaxText)
        throw EDateError("MinDate " + MinText + " is after MaxDate " + MaxText);
    FMinDate = MinText;
    FMaxDate = MaxText;
}

void TSorvelDialog::SetMarkedDays(const QMap<QDate, QString>& Value) { SetMarkedDays(MarkEntries(Value)); }

void TSorvelDialog::SetLocale(const QLocale& Value) { SetLocale(LocaleName(Value)); }

void TSorvelDialog::SetFirstDayOfWeek(Qt::DayOfWeek Value)
{
    SetFirstDayOfWeek(TCalDayOfWeek(WeekdayFromMonday(Value)));
}

void TSorvelDialog::Open(QWidget* Owner)
{
    // Run from the event loop, where Execute's own loop nests like any modal dialog's; freed
    // before then, nothing opens.
    CheckRange();
    // Owner is captured as a plain pointer and must live until the queued call runs. Execute's
    // result is dropped here.
    PostCall(this, [this, Owner] { Execute(Owner); });
}

void TSorvelDialog::Moved(int Year, int Month, int Day, bool Showing)
{
    const Smallint Now[3] = {LowWord(Year), LowWord(Month), LowWord(Day)};
    const bool Changed = Now[0] != FShown[0] || Now[1] != FShown[1] || Now[2] != FShown[2];
    // Stored even when Showing is false, so a quiet move to 1 May followed by a showing move to 1
    // May emits nothing, while 2 May then does.
    for (int i = 0; i < 3; ++i) FShown[i] = Now[i];
    if (Showing && Changed) Q_EMIT DateShown(DateAsQDate(Year, Month, Day));
}

// Accepting emits DateChanged if the date moved, then DateAccepted, then Finished; cancelling
// emits only Finished(false). The local copy of FAlive keeps the flag readable after the dialog is
// freed.
void TSorvelDialog::Ended(bool Accepted, bool DateMoved)
{
    // A receiver may free this dialog: each signal only while it is there.
    const std::shared_ptr<bool> Alive = FAlive;
    if (Accepted) {
        if (DateMoved) Q_EMIT DateChanged();
        if (*Alive) Q_EMIT DateAccepted(Date());
    }
    if (*Alive) Q_EMIT Finished(Accepted);
}

namespace {
template <class T> void WriteByName(TSorvelDialog& Dialog, void (TSorvelDialog::*Set)(const T&), const T& Value)
{
    try {
        (Dialog.*Set)(Value);
    } catch (const EDateError&) {
        // While loading, the date error goes on to the caller; otherwise it is swallowed here.
        // Other exceptions pass through in both cases.
        if (Dialog.ComponentState().Contains(csLoading)) throw;
    }
}
}  // namespace

void TSorvelDialog::WriteMinDate(const String& Value) { WriteByName(*this, &TSorvelDialog::SetMinDate, Value); }

void TSorvelDialog::WriteMaxDate(const String& Value) { WriteByName(*this, &TSorvelDialog::SetMaxDate, Value); }

void TSorvelDialog::WriteMarkedDays(const std::vector<String>& Value)
{
    // The spelled-out type selects the vector overload of SetMarkedDays, not the QMap one.
    WriteByName<std::vector<String>>(*this, &TSorvelDialog::SetMarkedDays, Value);
}

}  // namespace Sorvel
