// What a screen reader is told about each control, read through Qt's accessibility interface.
#include <QAccessible>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Buttons.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

using namespace Sorvel;

using TestSupport::Spoken;

using AccessibilityTest = ControlsTest;

// A button is named by its caption, the words a sighted helper reads off it, and described by
// its hint, the words the caption abbreviates; a picture alone is named by its hint, which is then
// not said a second time as the description.
TEST_F(AccessibilityTest, ButtonsAreNamedByCaptionDescribedByHint)
{
    auto* Text = Make<TButton>(8, 8, 80, 25);
    Text->SetCaption("Prev &Mo");
    Text->SetHint("Go back 1 month");
    auto* Ok = Make<TBitBtn>(8, 40, 80, 25);
    Ok->SetKind(bkOK);
    auto* Picture = Make<TBitBtn>(8, 72, 33, 17);
    Picture->SetGlyph(":/fixtures/picture.bmp");
    Picture->SetHint("Go back 1 day");  // ShowHint stays off: no tooltip, still the name
    ShowForm();

    EXPECT_EQ(Spoken(Text), "Prev Mo");
    EXPECT_EQ(Spoken(Text, QAccessible::Description), "Go back 1 month");
    EXPECT_EQ(Text->Handle()->property("text").toString().toStdString(), "Prev &Mo") << "the caption stays";
    EXPECT_EQ(Spoken(Ok), "OK");
    EXPECT_EQ(Spoken(Ok, QAccessible::Description), "");
    EXPECT_TRUE(Picture->Handle()->toolTip().isEmpty());
    EXPECT_EQ(Spoken(Picture), "Go back 1 day");
    EXPECT_EQ(Spoken(Picture, QAccessible::Description), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Picture->Handle())->role(), QAccessible::Button);

    // A caption given later names the button and leaves the hint its description; taken away
    // again, the hint is the name once more.
    Picture->SetCaption("&Back");
    EXPECT_EQ(Spoken(Picture), "Back");
    EXPECT_EQ(Spoken(Picture, QAccessible::Description), "Go back 1 day");
    Picture->SetHint("Previous day");
    EXPECT_EQ(Spoken(Picture, QAccessible::Description), "Previous day");
    Picture->SetCaption("");
    EXPECT_EQ(Spoken(Picture), "Previous day");
    EXPECT_EQ(Spoken(Picture, QAccessible::Description), "");
}

TEST_F(AccessibilityTest, LabelsAndFormsAreSpokenAsTheirCaption)
{
    Form->SetCaption("Sorvel Test Bed");
    auto* Label = Make<TLabel>(8, 8, 80, 16);
    Label->SetCaption("&Month && day");
    ShowForm();

    EXPECT_EQ(Spoken(Label), "Month & day");
    EXPECT_EQ(Spoken(Form.get()), "Sorvel Test Bed");
    Label->SetCaption("Year");
    EXPECT_EQ(Spoken(Label), "Year");
}

// Edit boxes take the name of the label that stands right above them (or else right before
// them on their line): the nearest one that overlaps, no further away than the box is tall.
// Hidden labels, labels far above and labels in another parent do not count.
TEST_F(AccessibilityTest, EditBoxesAreSpokenAsTheLabelNearThem)
{
    ReadComponent(Form.get(), R"(object Form: TForm
  Caption = 'Boxes'
  object Intro: TLabel
    Left = 8
    Top = 0
    Width = 300
    Height = 16
    Caption = 'Type a date, or pick one'
  end
  object Hidden: TLabel
    Left = 144
    Top = 140
    Caption = 'hidden'
    Visible = False
  end
  object Month: TEdit
    Left = 144
    Top = 160
    Width = 41
    Height = 33
  end
  object Day: TEdit
    Left = 208
    Top = 160
    Width = 41
    Height = 33
  end
  object Year: TEdit
    Left = 264
    Top = 160
    Width = 65
    Height = 33
  end
  object Alone: TEdit
    Left = 8
    Top = 80
    Width = 65
    Height = 24
  end
  object NameBox: TEdit
    Left = 64
    Top = 220
    Width = 100
    Height = 24
  end
  object Far: TLabel
    Left = 8
    Top = 30
    Caption = 'Far above'
  end
  object NameLabel: TLabel
    Left = 8
    Top = 224
    Caption = '&Name:'
  end
  object Label2: TLabel
    Left = 144
    Top = 128
    Caption = 'Month'
  end
  object Label1: TLabel
    Left = 208
    Top = 128
    Caption = 'Day'
  end
  object Label3: TLabel
    Left = 264
    Top = 128
    Caption = 'Year'
  end
  object Label3b: TLabel
    Left = 264
    Top = 112
    Caption = 'Year (further up)'
  end
  object Panel1: TPanel
    Left = 0
    Top = 250
    Width = 300
    Height = 40
    object Inner: TLabel
      Left = 8
      Top = 4
      Caption = 'Inside'
    end
  end
  object Below: TEdit
    Left = 8
    Top = 270
    Width = 65
    Height = 24
  end
end
)");
    ShowForm();
    const auto Box = [&](const char* Name) { return Spoken(static_cast<TControl*>(Form->FindComponent(Name))); };
    EXPECT_EQ(Box("Month"), "Month");
    EXPECT_EQ(Box("Day"), "Day");
    EXPECT_EQ(Box("Year"), "Year");
    EXPECT_EQ(Box("NameBox"), "Name:");
    EXPECT_EQ(Box("Alone"), "");
    EXPECT_EQ(Box("Below"), "");
    // The box still says what it holds.
    auto* Day = static_cast<TEdit*>(Form->FindComponent("Day"));
    Day->SetText("23");
    EXPECT_EQ(Spoken(Day, QAccessible::Value), "23");
}
