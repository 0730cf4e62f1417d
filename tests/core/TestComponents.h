#pragma once
// Small components that exercise every kind of property the layouts hold.
#include <QFlags>
#include <QPointer>
#include <vector>

#include "sorvel/core/Streaming.h"

using namespace Sorvel;

// Enumerations of the kinds the controls declare, so that the reader is tested without them.
namespace TestUi {
Q_NAMESPACE

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

// Names for integers, registered as the controls register theirs.
enum TColorIdent : int { clRed = 0x0000FF, clBtnFace = -0x7FFFFFF1, clWindowText = -0x7FFFFFF8 };
Q_ENUM_NS(TColorIdent)
enum TModalResultIdent { mrNone = 0, mrOk = 1, mrCancel = 2 };
Q_ENUM_NS(TModalResultIdent)
}  // namespace TestUi

using namespace TestUi;

class TTestFont : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Default.Height", "-11")
    Q_CLASSINFO("Default.Color", "clWindowText")
    Q_CLASSINFO("Default.Style", "[]")
    Q_PROPERTY(String Name MEMBER Name)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(int Color MEMBER Color)
    Q_PROPERTY(TestUi::TFontStyles Style MEMBER Style)

public:
    String Name = "MS Sans Serif";
    int Height = -11;
    int Color = clWindowText;
    TFontStyles Style;
};

class TTestPanel;

class TTestItem : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.Left", "0")
    Q_CLASSINFO("Default.Visible", "True")
    Q_CLASSINFO("Default.Border", "bsSizeable")
    Q_CLASSINFO("Default.Icons", "[biSystemMenu, biMinimize]")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(int Color MEMBER Color)
    Q_PROPERTY(int Result MEMBER Result)
    Q_PROPERTY(int16_t Small MEMBER Small)
    Q_PROPERTY(bool Flag MEMBER Flag)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(String Text MEMBER Text)
    Q_PROPERTY(String Hint READ Hint WRITE SetHint)
    // Setters that call the refusing SetHint: one lets its refusal through, one recovers from it.
    Q_PROPERTY(String Relay READ Hint WRITE SetRelay STORED false)
    Q_PROPERTY(String Fallback READ Hint WRITE SetFallback STORED false)
    Q_PROPERTY(String Hidden MEMBER Hidden STORED false)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(TestUi::TFormBorderStyle Border MEMBER Border)
    Q_PROPERTY(TestUi::TBorderIcons Icons MEMBER Icons)
    Q_PROPERTY(TTestFont* Font READ Font)
    Q_PROPERTY(TTestItem* Buddy MEMBER Buddy)
    Q_PROPERTY(TTestPanel* Dock MEMBER Dock)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(std::vector<std::string> Lines MEMBER Lines)
    // Makes Loaded throw, to test the clean-up after every object exists.
    Q_PROPERTY(bool FailInLoaded MEMBER FailInLoaded STORED false)

public:
    Q_INVOKABLE explicit TTestItem(TComponent* AOwner);

    int Left() const { return FLeft; }
    void SetLeft(int Value);
    String Hint() const { return FHint; }
    // Refuses "refuse", like a setter that cannot take a value.
    void SetHint(const String& Value);
    void SetRelay(const String& Value) { SetHint(Value); }
    void SetFallback(const String& Value);
    TTestFont* Font() { return &FFont; }

    void SetParentComponent(TComponent* Value) override;
    TComponent* GetParentComponent() const override { return FParentComponent; }
    void Loaded() override;

    int Count = 0;
    int Color = 0;
    int Result = 0;
    int16_t Small = 0;
    bool Flag = false;
    bool Visible = true;
    String Text;
    String Hidden;
    double Ratio = 0;
    TFormBorderStyle Border = bsSizeable;
    TBorderIcons Icons = TBorderIcons(biSystemMenu | biMinimize);
    TTestItem* Buddy = nullptr;
    TTestPanel* Dock = nullptr;
    TNotifyEvent OnClick;
    std::vector<std::string> Lines;
    bool FailInLoaded = false;

    // What the reader did, and in which state.
    int LoadedCalls = 0;
    bool LoadingInLoaded = false;
    bool LoadingWhenLeftSet = false;
    bool LoadingWhenParented = false;

private:
    int FLeft = 0;
    String FHint;
    QPointer<TComponent> FParentComponent;
    TTestFont FFont;
};

class TTestPanel : public TTestItem {
    Q_OBJECT
    // Overrides its base's default; Default.Left is inherited.
    Q_CLASSINFO("Default.Border", "bsDialog")

public:
    Q_INVOKABLE explicit TTestPanel(TComponent* AOwner) : TTestItem(AOwner) { Border = bsDialog; }
};

class TTestRoot : public TTestItem {
    Q_OBJECT
    Q_PROPERTY(TTestPanel* Panel1 MEMBER Panel1 STORED false)
    Q_PROPERTY(TTestItem* Item1 MEMBER Item1 STORED false)
    Q_PROPERTY(TTestItem* Item2 MEMBER Item2 STORED false)

public:
    Q_INVOKABLE explicit TTestRoot(TComponent* AOwner = nullptr) : TTestItem(AOwner) {}

    Q_INVOKABLE void RootClick(TObject* Sender) { Clicks.push_back("RootClick"), Senders.push_back(Sender); }
    Q_INVOKABLE void ItemClick(TObject* Sender) { Clicks.push_back("ItemClick"), Senders.push_back(Sender); }

    TTestPanel* Panel1 = nullptr;
    TTestItem* Item1 = nullptr;
    TTestItem* Item2 = nullptr;
    std::vector<String> Clicks;
    std::vector<TObject*> Senders;
};

// A root of a class derived from the one its layout names.
class TTestRootWithMore : public TTestRoot {
    Q_OBJECT
    Q_PROPERTY(int More MEMBER More)

public:
    Q_INVOKABLE explicit TTestRootWithMore(TComponent* AOwner = nullptr) : TTestRoot(AOwner) {}
    int More = 0;
};

// Each declares a default the writer cannot read.
class TTestWrongDefault : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.Count", "'three'")
    Q_PROPERTY(int Count MEMBER Count)

public:
    Q_INVOKABLE explicit TTestWrongDefault(TComponent* AOwner) : TComponent(AOwner) {}
    int Count = 0;
};

class TTestTwoDefaults : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default.Flag", "True False")
    Q_PROPERTY(bool Flag MEMBER Flag)

public:
    Q_INVOKABLE explicit TTestTwoDefaults(TComponent* AOwner) : TComponent(AOwner) {}
    bool Flag = false;
};

void RegisterTestClasses();
// The text of a compiled-in fixture.
String Fixture(const String& Name);
