// Edit boxes: the 255-character limit, whole characters, OnChange.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "platform/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

TEST_F(ControlsTest, EditBoxTakesAtMost255Characters)
{
    int Changes = 0;
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    EXPECT_EQ(Edit->GetMaxLength(), 255);

    QObject::connect(static_cast<QLineEdit*>(Edit->Handle()), &QLineEdit::textChanged, [&] { ++Changes; });
    QTest::keyClicks(Edit->Handle(), QString(300, QLatin1Char('7')));
    EXPECT_EQ(Edit->GetText(), String(255, '7'));
    EXPECT_EQ(Changes, 255);

    Edit->SetText(String(254, 'a') + "\xC3\xA9\xC3\xA9");  // 256 characters, two of them two bytes
    EXPECT_EQ(Edit->GetText(), String(254, 'a') + "\xC3\xA9");
    Edit->SetMaxLength(0);  // "no limit" still means the text property's 255
    EXPECT_EQ(Edit->GetMaxLength(), 255);
}

TEST_F(ControlsTest, EditBoxNeverKeepsHalfACharacter)
{
    auto* Edit = Make<TEdit>(10, 10, 200, 24);
    ShowForm(true);
    Edit->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->Handle()->hasFocus(); }));
    String Emoji;
    for (int i = 0; i < 128; ++i) Emoji += "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units each
    // 256 units: the limit falls in the middle of the last character.
    QGuiApplication::clipboard()->setText(QString::fromStdString(Emoji));
    QTest::keyClick(Edit->Handle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->GetText(), Emoji.substr(0, 127 * 4));
    Edit->SetText("");
    Edit->SetText(Emoji);
    EXPECT_EQ(Edit->GetText().find('?'), String::npos);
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
    EXPECT_EQ(Edit->GetText(), "1992");
}
