#pragma once
// The test bed's main window, shown, with helpers that act as a person at the keyboard and mouse:
// typing into the boxes, pressing Pop Up, and working the calendar dialog from inside its modal
// loop.
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sorvel/app/Trycal.h"
#include "sorvel/component/Sorvel.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/component/Sorvelabout.h"
#include "tests/support/FixedClock.h"

using namespace Sorvel;

namespace Program {

using TestSupport::Click;
using TestSupport::DayCell;

inline String Text(const QString& S) { return S.toStdString(); }

// A key pressed while Form's window has the focus: it goes to the focused control first.
inline void Press(TForm* Form, Qt::Key Key, Qt::KeyboardModifiers Mods = {})
{
    QTest::keyClick(Form->Handle()->windowHandle(), Key, Mods);
}

inline void ClickDay(TSorvelBox& Box, int Day)
{
    QTest::mouseClick(Box.Calendar1->Handle(), Qt::LeftButton, {}, DayCell(Box.Calendar1, Day).center());
}

inline void DoubleClickDay(TSorvelBox& Box, int Day)
{
    QTest::mouseDClick(Box.Calendar1->Handle(), Qt::LeftButton, {}, DayCell(Box.Calendar1, Day).center());
}

inline String Heading(const TSorvelBox& Box) { return Box.Label1->Caption(); }

// What a person read on an error box.
struct TBoxSeen {
    String Title, Text;
    bool StopIcon = false;
    bool operator==(const TBoxSeen&) const = default;
};

inline void PrintTo(const TBoxSeen& B, std::ostream* Out)
{
    *Out << "box '" << B.Title << "': \"" << B.Text << "\"" << (B.StopIcon ? " (stop)" : "");
}

// The application's error box, if one is the modal window in front.
inline QMessageBox* ErrorBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// A box's text as a person reads it: without the marks that show nothing (the isolates around a
// quoted text, the zero-width spaces where a long word may wrap).
inline String Readable(const QString& S)
{
    QString R = S;
    R.remove(QRegularExpression(QStringLiteral("[\\x{200B}\\x{2066}-\\x{2069}]")));
    return Text(R);
}

// Queues a look for the error box: run from inside the box's own loop when something opens one
// before control returns to the event loop, otherwise right afterwards. A box found is read into
// Seen and its OK clicked.
inline void ReadErrorBoxWhenUp(std::shared_ptr<std::vector<TBoxSeen>> Seen)
{
    QTimer::singleShot(0, [Seen] {
        QMessageBox* Box = ErrorBox();
        if (!Box) return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Box));
        Seen->push_back({Text(Box->windowTitle()), Readable(Box->text()), Box->icon() == QMessageBox::Critical});
        QAbstractButton* Ok = Box->button(QMessageBox::Ok);
        EXPECT_NE(Ok, nullptr);
        if (Ok) QTest::mouseClick(Ok, Qt::LeftButton);
    });
}

// Runs Act once the calendar dialog is up and active, from inside its modal loop. Act is meant to
// end the dialog; a dialog it leaves open is reported and cancelled. Returns whether Act ran.
inline std::shared_ptr<bool> WhenDialogUp(std::function<void(TSorvelBox&)> Act)
{
    auto Ran = std::make_shared<bool>(false);
    TestSupport::WhenModalBoxUp(nullptr, [Ran, Act](QWidget* Up) {
        ASSERT_TRUE(SorvelBox) << "the modal window is not the calendar dialog";
        EXPECT_EQ(Up, SorvelBox->Handle());
        EXPECT_TRUE(QTest::qWaitForWindowActive(SorvelBox->Handle()));
        *Ran = true;
        QPointer<TSorvelBox> Box(SorvelBox);
        Act(*Box);
        if (Box && Box->ModalResult() == 0) {
            ADD_FAILURE() << "the dialog was left open";
            Box->SetModalResult(mrCancel);
        }
    });
    return Ran;
}

// Ways of ending the dialog.
inline void ClickOK(TSorvelBox& Box) { Click(Box.OKBtn); }
inline void ClickCancel(TSorvelBox& Box) { Click(Box.CancelBtn); }

inline String AppTitle()
{
    // The program's file name, as the window system shows it.
    return Text(QFileInfo(QCoreApplication::arguments().value(0)).fileName());
}

// A fixed today: 15 August 2001 (a Wednesday in a common year), mid-morning.
constexpr int TodayYear = 2001, TodayMonth = 8, TodayDay = 15;

inline TDateTime MidMorning(int Year, int Month, int Day) { return EncodeDate(Year, Month, Day) + 0.4375; }

class ProgramTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSorvelComponents(); }

    TestSupport::TFixedClock Clock{MidMorning(TodayYear, TodayMonth, TodayDay)};

    void SetUp() override
    {
        // Ends whatever a broken test leaves modal, so that the suite fails instead of hanging.
        Watchdog.setInterval(8000);
        QObject::connect(&Watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal window was still up; closing it";
            for (QWidget* W : QApplication::topLevelWidgets())
                if (auto* Box = qobject_cast<QMessageBox*>(W); Box && Box->isVisible()) Box->close();
            if (AboutBox) AboutBox->SetModalResult(mrCancel);
            if (SorvelBox) SorvelBox->SetModalResult(mrCancel);
        });
        Watchdog.start();
        Form = new TForm1(Application);
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Handle()));
    }

    void TearDown() override
    {
        Watchdog.stop();
        delete Form;
        // Every window a test made goes, so that the next test's window gets the focus.
        for (int i = Application->ComponentCount() - 1; i >= 0; --i)
            if (auto* Other = qobject_cast<TForm*>(Application->Components(i))) delete Other;
        EXPECT_EQ(SorvelBox, nullptr);
        EXPECT_EQ(AboutBox, nullptr);
        Application->OnException = nullptr;
    }

    // Selects the box's text and types over it.
    static void Type(TEdit* Edit, const String& S)
    {
        QWidget* W = Edit->Handle();
        QTest::mouseClick(W, Qt::LeftButton);
        QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier);
        if (S.empty())
            QTest::keyClick(W, Qt::Key_Delete);
        else
            QTest::keyClicks(W, QString::fromStdString(S));
    }

    void TypeDate(const String& Month, const String& Day, const String& Year)
    {
        Type(Form->Edit1, Month);
        Type(Form->Edit2, Day);
        Type(Form->Edit3, Year);
    }

    // The month, day and year boxes as they read.
    std::vector<String> Boxes() const
    {
        return {Text(EditText(Form->Edit1)), Text(EditText(Form->Edit2)), Text(EditText(Form->Edit3))};
    }

    static QString EditText(TEdit* Edit) { return Edit->Handle()->property("text").toString(); }

    // Clicks Pop Up, with Act run inside the dialog. Returns whether the dialog came up.
    bool PopUp(std::function<void(TSorvelBox&)> Act)
    {
        auto Ran = WhenDialogUp(std::move(Act));
        Click(Form->Button1);
        return *Ran;
    }

    TForm1* Form = nullptr;
    QTimer Watchdog;
};

}  // namespace Program
