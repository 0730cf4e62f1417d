// The component as the form designer and the layout writer see it: what it stores with its
// form, its fixed About text, and the About box it shows only while being designed.
#include <QAccessible>

#include "tests/program/ProgramFixture.h"

#include "sorvel/core/Streaming.h"

using namespace Sorvel;

namespace Program {
namespace {

const String AboutText = "Click on '...' for About Box";

TEST_F(ProgramTest, StoredPropertiesLeaveOutTheOrderAtItsDefault)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetDateDisplayOrder(DayMonthYear);
    EXPECT_NE(WriteComponent(Dialog).find("\n  DateDisplayOrder = DayMonthYear\n"), String::npos)
        << WriteComponent(Dialog);
    Dialog->SetDateDisplayOrder(MonthDayYear);
    // As the main window's layout stores it, in the order the component declares its properties.
    EXPECT_EQ(WriteComponent(Dialog), "object SorvelDialog1: TSorvelDialog\n"
                                      "  Year = 0\n"
                                      "  Month = 0\n"
                                      "  Day = 0\n"
                                      "  ShowHint = True\n"
                                      "  Caption = 'Calendar Test Bed'\n"
                                      "  HelpContext = 0\n"
                                      "  About = 'Click on ''...'' for About Box'\n"
                                      "end\n");
}

TEST_F(ProgramTest, WhatIsWrittenReadsBackTheSame)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    Dialog->SetYear(-32768);
    Dialog->SetMonth(-5);
    Dialog->SetDay(31);
    Dialog->SetShowHint(false);
    Dialog->SetCaption("It's a date");
    Dialog->SetHelpContext(-1);
    Dialog->SetDateDisplayOrder(DayMonthYear);
    Dialog->SetMinDate("2026-12-22");
    Dialog->SetMaxDate("2027-03-22");
    Dialog->SetUnavailableWeekdays(wdSaturday | wdSunday);
    Dialog->SetMarkedDays({"2026-12-25:Christmas Day", "2027-01-01"});
    Dialog->SetShowWeekNumbers(true);
    Dialog->SetMarkToday(true);
    const String Stored = WriteComponent(Dialog);
    // In a form a person reads and writes.
    EXPECT_NE(Stored.find("  MinDate = '2026-12-22'\n"
                          "  MaxDate = '2027-03-22'\n"
                          "  UnavailableWeekdays = [wdSaturday, wdSunday]\n"
                          "  MarkedDays = (\n"
                          "    '2026-12-25:Christmas Day'\n"
                          "    '2027-01-01')\n"
                          "  ShowWeekNumbers = True\n"
                          "  MarkToday = True\n"),
              String::npos)
        << Stored;

    TSorvelDialog Copy(nullptr);
    ReadComponent(&Copy, Stored);
    EXPECT_EQ(Copy.Year(), -32768);
    EXPECT_EQ(Copy.Month(), -5);
    EXPECT_EQ(Copy.Day(), 31);
    EXPECT_FALSE(Copy.ShowHint());
    EXPECT_EQ(Copy.Caption(), "It's a date");
    EXPECT_EQ(Copy.HelpContext(), -1);
    EXPECT_EQ(Copy.DateDisplayOrder(), DayMonthYear);
    EXPECT_EQ(Copy.MinDate(), "2026-12-22");
    EXPECT_EQ(Copy.UnavailableWeekdays(), wdSaturday | wdSunday);
    EXPECT_EQ(Copy.MarkedDays(), (std::vector<String>{"2026-12-25:Christmas Day", "2027-01-01"}));
    EXPECT_TRUE(Copy.ShowWeekNumbers());
    EXPECT_TRUE(Copy.MarkToday());
    EXPECT_EQ(WriteComponent(&Copy), Stored);
}

TEST_F(ProgramTest, AboutReadsTheFixedTextWhateverIsWritten)
{
    TSorvelDialog* Dialog = Form->SorvelDialog1;
    EXPECT_EQ(Dialog->GetAbout(), AboutText);
    Dialog->SetAbout("Something else");
    EXPECT_EQ(Dialog->GetAbout(), AboutText);
    Dialog->SetAbout("");
    EXPECT_EQ(Dialog->GetAbout(), AboutText);
    EXPECT_NE(WriteComponent(Dialog).find("\n  About = 'Click on ''...'' for About Box'\n"), String::npos);

    TSorvelDialog Loaded(nullptr);
    ReadComponent(&Loaded, "object SorvelDialog1: TSorvelDialog\n  About = 'Anything at all'\nend\n");
    EXPECT_EQ(Loaded.GetAbout(), AboutText);
    // A fresh component, never written, reads it too.
    EXPECT_EQ(TSorvelDialog(nullptr).GetAbout(), AboutText);
}

// What a person read on the About box.
struct TAboutSeen {
    bool Up = false;
    bool ModalDialog = false;  // as a screen reader is told
    String Title, Product, Version, FirstMemoLine;
};

// Queues a look for the About box: read, then closed with its OK button.
std::shared_ptr<TAboutSeen> ReadAboutBoxWhenUp()
{
    auto Seen = std::make_shared<TAboutSeen>();
    QTimer::singleShot(0, [Seen] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal) return;
        Seen->Up = true;
        ASSERT_NE(AboutBox, nullptr);
        ASSERT_EQ(Modal, AboutBox->Handle());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Modal));
        Seen->Title = Text(Modal->windowTitle());
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Modal);
        Seen->ModalDialog = Window->role() == QAccessible::Dialog && Window->state().modal;
        Seen->Product = Text(AboutBox->ProductName->Handle()->property("text").toString());
        Seen->Version = Text(AboutBox->Version->Handle()->property("text").toString());
        Seen->FirstMemoLine =
            Text(AboutBox->Memo1->Handle()->property("plainText").toString().section(QLatin1Char('\n'), 0, 0));
        Click(AboutBox->OKButton);
    });
    return Seen;
}

TEST_F(ProgramTest, AnOwnerBeingDesignedGetsTheAboutBox)
{
    TComponent Owner(nullptr);
    Owner.SetDesigning(true);
    auto Seen = ReadAboutBoxWhenUp();
    auto* Dialog = new TSorvelDialog(&Owner);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Seen->Up);
    EXPECT_TRUE(Seen->ModalDialog);
    EXPECT_EQ(Seen->Title, "");
    EXPECT_EQ(Seen->Product, "Sorvel");
    EXPECT_EQ(Seen->Version, "Version 1.0");
    EXPECT_EQ(Seen->FirstMemoLine, "This About form appears only during design.");
    EXPECT_EQ(AboutBox, nullptr) << "the box is freed once closed";
    EXPECT_EQ(Dialog->GetAbout(), AboutText);
}

TEST_F(ProgramTest, AnyOtherOwnerGetsNoAboutBox)
{
    TComponent Plain(nullptr);
    TComponent* const Owners[] = {nullptr, &Plain, Form};
    for (TComponent* Owner : Owners) {
        auto Seen = ReadAboutBoxWhenUp();
        std::unique_ptr<TSorvelDialog> Dialog(new TSorvelDialog(Owner));
        QCoreApplication::processEvents();
        EXPECT_FALSE(Seen->Up) << (Owner ? Owner->metaObject()->className() : "no owner");
    }
}

// A host's timer runs another Execute inside this one's loop: the inner dialog is cancelled and
// leaves its date as it was, and the outer one goes on as before and is accepted.
TEST_F(ProgramTest, ExecuteInsideExecuteEachEndsOnItsOwnDialog)
{
    TSorvelDialog Inner(nullptr);
    Inner.SetYear(2000);
    Inner.SetMonth(2);
    Inner.SetDay(28);
    bool InnerAccepted = true;
    EXPECT_TRUE(PopUp([&](TSorvelBox& Outer) {
        QTimer::singleShot(0, [&Outer] {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return SorvelBox && SorvelBox != &Outer && SorvelBox->Handle()->isVisible(); }));
            EXPECT_EQ(Heading(*SorvelBox), "February 28, 2000");
            if (SorvelBox != &Outer) ClickCancel(*SorvelBox);
        });
        InnerAccepted = Inner.Execute();
        EXPECT_EQ(SorvelBox, &Outer);
        EXPECT_EQ(Heading(Outer), "May 23, 1992");
        ClickDay(Outer, 4);
        ClickOK(Outer);
    }));
    EXPECT_FALSE(InnerAccepted);
    EXPECT_EQ(Inner.Year(), 2000);
    EXPECT_EQ(Inner.Day(), 28);
    EXPECT_EQ(Boxes(), (std::vector<String>{"5", "4", "1992"}));
}

// The component's owner freed while its dialog is up: the dialog ends and Execute returns false
// without touching the freed component (the sanitizer build checks the memory).
TEST_F(ProgramTest, OwnerFreedWhileTheDialogIsUpEndsIt)
{
    auto* Owner = new TForm(Application);
    auto* Dialog = new TSorvelDialog(Owner);
    auto Ran = WhenDialogUp([Owner](TSorvelBox&) { delete Owner; });
    EXPECT_FALSE(Dialog->Execute());
    EXPECT_TRUE(*Ran);
    EXPECT_EQ(SorvelBox, nullptr);
}

}  // namespace
}  // namespace Program
