// Edit boxes: the 255-character limit, whole characters, OnChange.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

TEST_F(ControlsTest, EditBoxTakesAtMost255Characters)
{
    int Changes = 0;
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    EXPECT_EQ(Edit->MaxLength(), 255);

    QObject::connect(static_cast<QLineEdit*>(Edit->Handle()), &QLineEdit::textChanged, [&] { ++Changes; });
    QTest::keyClicks(Edit->Handle(), QString(300, QLatin1Char('7')));
    EXPECT_EQ(Edit->Text(), String(255, '7'));
    EXPECT_EQ(Changes, 255);

    Edit->SetText(String(254, 'a') + "\xC3\xA9\xC3\xA9");  // 256 characters, two of them two bytes
    EXPECT_EQ(Edit->Text(), String(254, 'a') + "\xC3\xA9");
    Edit->SetMaxLength(0);  // "no limit" still means the text property's 255
    EXPECT_EQ(Edit->MaxLength(), 255);
}

TEST_F(ControlsTest, EditBoxCountsCharactersNotUtf16Units)
{
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    QWidget* W = Edit->Handle();
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->hasFocus(); }));
    const auto Smiles = [](int Count) {
        String S;
        for (int i = 0; i < Count; ++i) S += "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units each
        return S;
    };
    const auto Paste = [&](const String& S) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(S));
        QTest::keyClick(W, Qt::Key_V, Qt::ControlModifier);
    };

    Paste(Smiles(200));
    EXPECT_EQ(Edit->Text(), Smiles(200));
    Paste(Smiles(100));  // cut where the box is full
    EXPECT_EQ(Edit->Text(), Smiles(255));

    // A full box takes nothing more, and what it held can still be undone.
    int Changes = 0;
    QObject::connect(static_cast<QLineEdit*>(W), &QLineEdit::textChanged, [&] { ++Changes; });
    QTest::keyClick(W, Qt::Key_Home);
    QTest::keyClick(W, Qt::Key_Right);
    QTest::keyClick(W, Qt::Key_X);
    EXPECT_EQ(Edit->Text(), Smiles(255));
    EXPECT_EQ(Changes, 0);
    QTest::keyClick(W, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), Smiles(200));

    // Qt's own limit in UTF-16 units ends in the middle of a character; no half of it is kept.
    Edit->SetText("");
    Paste("a" + Smiles(300));
    EXPECT_EQ(Edit->Text(), "a" + Smiles(254));
    Edit->SetText(Smiles(300));
    EXPECT_EQ(Edit->Text(), Smiles(255));
    Edit->SetMaxLength(3);
    EXPECT_EQ(Edit->Text(), Smiles(3));
}

TEST_F(ControlsTest, EditBoxFiresOnChangeForTypedAndSetText)
{
    ClickLog Log;
    Log.Form = Form.get();
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    Edit->OnChange = TNotifyEvent(&Log, "ButtonClick");
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    QTest::keyClicks(Edit->Handle(), "19");
    EXPECT_EQ(Log.Clicks, 2);
    Edit->SetText("1992");
    EXPECT_EQ(Log.Clicks, 3);
    EXPECT_EQ(Log.LastSender, Edit);
    EXPECT_EQ(Edit->Text(), "1992");
}
