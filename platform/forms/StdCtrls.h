#pragma once
// Labels, edit boxes, push buttons and memos.
#include <vector>

#include "sorvel/forms/Controls.h"

namespace Sorvel {

// A list of text lines. A memo's Lines shows what the list holds.
class SORVEL_EXPORT TStrings : public QObject {
    Q_OBJECT
    // Stored as a list of strings: Lines.Strings = ( 'first' 'second' ).
    Q_PROPERTY(std::vector<String> Strings READ Strings WRITE SetStrings)
    // The lines, each ended by a line break; read, but stored as Strings.
    Q_PROPERTY(String Text READ Text WRITE SetText STORED false)

public:
    TStrings();
    // Returns the index of the new line.
    int Add(const String& S);
    void Clear();
    int Count() const { return int(FLines.size()); }
    // Throws Exception when Index is out of range.
    String Strings(int Index) const;
    String operator[](int Index) const { return Strings(Index); }
    String Text() const;
    // Splits at line breaks ("\n" or "\r\n"); a final line break ends the last line.
    void SetText(const String& Value);
    const std::vector<String>& Strings() const { return FLines; }
    // Each string one line, as given.
    void SetStrings(const std::vector<String>& Value);
    // Called after every change.
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<String> FLines;
    friend class TMemo;
};

class SORVEL_EXPORT TLabel : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default.Alignment", "taLeftJustify")
    Q_CLASSINFO("Default.AutoSize", "True")
    Q_CLASSINFO("Default.WordWrap", "False")
    Q_CLASSINFO("Default.Transparent", "False")
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Sorvel::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    Q_INVOKABLE explicit TLabel(TComponent* AOwner);

    String Caption() const { return FCaption; }
    // At most 255 characters are kept (SetTextBuf shows a longer text whole). An '&' marks the
    // access key and is not shown; "&&" shows one '&'.
    void SetCaption(const String& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // With AutoSize the label fits its text (with WordWrap, only its height follows).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // An opaque label fills its rectangle with the parent's colour.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Shows Html, Qt's rich text, in place of a caption; the caller has escaped every text in it.
    // Plain is the label's text and what a screen reader reads. A text set afterwards is shown
    // plain again, except Plain itself, which fits the rich text anew (at a new width, say).
    void SetHtml(const String& Html, const String& Plain);
    // The width of the text on one line, as wide as it would be unwrapped.
    int NaturalWidth() const;

    void Loaded() override;
    // A label's text on one line, or wrapped at its width.
    void TextFit(int& AWidth, int& AHeight) override;

protected:
    void FontChanged() override;
    void ApplyUpdates(TUpdates What) override;
    void FitHeldSize() override;
    String GetWholeText() const override { return FText; }
    void SetWholeText(const String& Value) override;

private:
    // Fits the label to its text, as an update (so that a layout's font and caption are in);
    // a hidden label when it is shown or its size is asked for.
    void AdjustSize();
    void Fit();
    String FCaption, FText;
    String FHtml;  // empty for a plain caption
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FTransparent = false;
};

class SORVEL_EXPORT TEdit : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.MaxLength", "255")
    Q_CLASSINFO("Default.ReadOnly", "False")
    Q_PROPERTY(String Text READ Text WRITE SetText)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)

public:
    Q_INVOKABLE explicit TEdit(TComponent* AOwner);

    String Text() const;
    void SetText(const String& Value);
    // Characters (code points, as the runtime counts them), 1..255: a text property holds no
    // more, so nothing typed is silently cut.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    // Fires after every change of the text, typed or set by code.
    TNotifyEvent OnChange;

private:
    int FMaxLength = int(MaxTextLength);
};

class SORVEL_EXPORT TButton : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.Default", "False")
    Q_CLASSINFO("Default.Cancel", "False")
    Q_CLASSINFO("Default.ModalResult", "0")
    Q_PROPERTY(String Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TButton(TComponent* AOwner);

    String Caption() const { return FCaption; }
    // At most 255 characters (SetTextBuf takes a longer one); '&' marks the access key
    // (Alt+key clicks the button). A caption wider than the button is drawn cut short with an
    // ellipsis, and read whole by a screen reader.
    void SetCaption(const String& Value);
    // The default button draws as such; its form clicks it on Enter.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    // Its form clicks the cancel button on Esc.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    // What a mouse click, the access key, Space, or the form's Enter/Esc does: fires OnClick
    // inside the error boundary, then sets a non-zero ModalResult on the parent form.
    virtual void Click();
    // Enter clicks the focused button, else the default one; Esc the cancel button.
    bool HandleDialogKey(int Key, bool Focused) override;
    // The caption inside the style's frame and margins.
    void TextFit(int& AWidth, int& AHeight) override;

    TNotifyEvent OnClick;

protected:
    // For subclasses that draw themselves: Button is a QPushButton made by the subclass.
    TButton(TComponent* AOwner, QWidget* Button);
    String GetWholeText() const override { return FText; }
    void SetWholeText(const String& Value) override;

private:
    void Init(QWidget* Button);
    String FCaption, FText;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

class SORVEL_EXPORT TMemo : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default.ReadOnly", "False")
    Q_CLASSINFO("Default.ScrollBars", "ssNone")
    Q_CLASSINFO("Default.WordWrap", "True")
    Q_PROPERTY(TStrings* Lines READ Lines)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(Sorvel::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)

public:
    Q_INVOKABLE explicit TMemo(TComponent* AOwner);

    // The lines shown; text typed into the memo comes back through them.
    TStrings* Lines() { return FLines; }
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    // Default true; a horizontal scroll bar turns wrapping off, as in the class library.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    TNotifyEvent OnChange;

private:
    void UpdateWrap();
    void LinesChanged();
    void TextEdited();
    TStrings* FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FUpdating = false;
};

}  // namespace Sorvel
