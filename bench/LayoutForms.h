/*
 * Builds one test form in four ways, two as text to be loaded later and two as live objects. Each
 * builder walks K from 0 to N - 1 and takes kind and rectangle from the same placement function,
 * so geometry, names and captions agree between them. No state is kept between calls. A change to
 * a caption, a name or the tab order has to be made in each builder, or the forms stop being
 * comparable.
 */
#pragma once
// The forms the layout benchmark builds: N controls in rows of a label, an edit box and a button,
// the same form as our layout text, as a .ui text for QUiLoader, by hand in Qt, and in code.
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/StdCtrls.h"

namespace LayoutForms {

using namespace Sorvel;

// Control K of a form: a label, an edit box or a button, three to a row.
struct TPlace {
    // Also the index into the Kinds and Classes tables of both text builders, so their order must
    // follow these numbers.
    int Kind;  // 0 label, 1 edit box, 2 button
    int Row;
    int Left, Top, Width, Height;
};

// K counts from 0, row by row: K = 7 gives kind 1 in row 2 with Top = 8 + 28 * 2 = 64, an edit box
// at (96, 64).
inline TPlace PlaceOf(int K)
{
    const int Kind = K % 3, Row = K / 3, Top = 8 + 28 * Row;
    switch (Kind) {
    // Three pixels lower, so that the 16-pixel label and the 22-pixel edit box share the centre
    // line Top + 11.
    case 0: return {Kind, Row, 8, Top + 3, 80, 16};
    case 1: return {Kind, Row, 96, Top, 120, 22};
    default: return {Kind, Row, 224, Top, 75, 25};
    }
}

// Adding 2 rounds up to whole rows: N = 4 makes 2 rows and a height of 72, N = 0 leaves 16.
inline int FormHeight(int N) { return 16 + 28 * ((N + 2) / 3); }

// The row's number from 1, shared by its controls: K = 3, 4 and 5 all give 2. Names stay unique
// because the kind's word goes before it.
inline String Number(int K) { return IntToStr(K / 3 + 1); }

inline String LayoutText(int N)
{
    String S =
        "object Form1: TForm\n  Caption = 'Form1'\n  ClientWidth = 320\n  ClientHeight = " + IntToStr(FormHeight(N)) +
        "\n";
    // Counts edit boxes and buttons only: K = 1, 2, 4 get 0, 1, 2.
    int Tab = 0;
    for (int K = 0; K < N; ++K) {
        const TPlace P = PlaceOf(K);
        static const char* const Kinds[] = {"Label", "Edit", "Button"};
        static const char* const Classes[] = {"TLabel", "TEdit", "TButton"};
        S += "  object " + String(Kinds[P.Kind]) + Number(K) + ": " + Classes[P.Kind] + "\n";
        S += "    Left = " + IntToStr(P.Left) + "\n    Top = " + IntToStr(P.Top) +
             "\n    Width = " + IntToStr(P.Width) + "\n    Height = " + IntToStr(P.Height) + "\n";
        if (P.Kind == 0) S += "    Caption = 'Label " + Number(K) + "'\n";
        if (P.Kind == 2) S += "    Caption = 'Button " + Number(K) + "'\n";
        if (P.Kind != 0) S += "    TabOrder = " + IntToStr(Tab++) + "\n";
        S += "  end\n";
    }
    return S + "end\n";
}

// Full: with the tab stops and the labels' buddies, which QUiLoader finds by name one at a time.
inline QByteArray UiText(int N, bool Full)
{
    // Each arg() fills the lowest-numbered place left, so the calls must stay in the order x, y,
    // width, height.
    const auto Rect = [](int X, int Y, int W, int H) {
        return QStringLiteral("<property name=\"geometry\"><rect><x>%1</x><y>%2</y><width>%3</width>"
                              "<height>%4</height></rect></property>\n")
            .arg(X)
            .arg(Y)
            .arg(W)
            .arg(H);
    };
    QString S =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n<class>Form1</class>\n"
                       "<widget class=\"QWidget\" name=\"Form1\">\n") +
        Rect(0, 0, 320, FormHeight(N)) +
        QStringLiteral("<property name=\"windowTitle\"><string>Form1</string></property>\n");
    // Gathered apart, because the tab stops are written after the form's own widget element is
    // closed.
    QString Tabs;
    for (int K = 0; K < N; ++K) {
        const TPlace P = PlaceOf(K);
        const QString No = QString::fromStdString(Number(K));
        static const char* const Kinds[] = {"Label", "Edit", "Button"};
        static const char* const Classes[] = {"QLabel", "QLineEdit", "QPushButton"};
        // The tab stops refer to widgets by this same name.
        const QString Name = QLatin1String(Kinds[P.Kind]) + No;
        S += QStringLiteral("<widget class=\"%1\" name=\"%2\">\n").arg(QLatin1String(Classes[P.Kind]), Name) +
             Rect(P.Left, P.Top, P.Width, P.Height);
        if (P.Kind == 0) S += QStringLiteral("<property name=\"text\"><string>Label %1</string></property>\n").arg(No);
        // A label names the edit box beside it for a screen reader, as ours are named.
        if (Full && P.Kind == 0 && K + 1 < N)
            S += QStringLiteral("<property name=\"buddy\"><cstring>Edit%1</cstring></property>\n").arg(No);
        if (P.Kind == 2) S += QStringLiteral("<property name=\"text\"><string>Button %1</string></property>\n").arg(No);
        if (Full && P.Kind != 0) Tabs += QStringLiteral("<tabstop>%1</tabstop>\n").arg(Name);
        S += QStringLiteral("</widget>\n");
    }
    S += QStringLiteral("</widget>\n");
    // Empty without Full, and also for N = 1, where the only control is a label.
    if (!Tabs.isEmpty()) S += QStringLiteral("<tabstops>\n") + Tabs + QStringLiteral("</tabstops>\n");
    S += QStringLiteral("<resources/>\n<connections/>\n</ui>\n");
    return S.toUtf8();
}

// The form has no parent, so the caller must delete it; its controls are its children and go with
// it.
inline QWidget* ByHand(int N)
{
    auto* Form = new QWidget;
    Form->setObjectName(QStringLiteral("Form1"));
    Form->setWindowTitle(QStringLiteral("Form1"));
    Form->setGeometry(0, 0, 320, FormHeight(N));
    QLabel* Label = nullptr;
    QWidget* Previous = nullptr;
    for (int K = 0; K < N; ++K) {
        const TPlace P = PlaceOf(K);
        const QString No = QString::fromStdString(Number(K));
        QWidget* W = nullptr;
        if (P.Kind == 0) {
            W = Label = new QLabel(QStringLiteral("Label ") + No, Form);
            Label->setObjectName(QStringLiteral("Label") + No);
        } else if (P.Kind == 1) {
            W = new QLineEdit(Form);
            W->setObjectName(QStringLiteral("Edit") + No);
            // Label still holds the one made a step earlier, in the same row. When the form ends
            // in a label, as with N = 4, that label gets no buddy.
            if (Label) Label->setBuddy(W);
        } else {
            W = new QPushButton(QStringLiteral("Button ") + No, Form);
            W->setObjectName(QStringLiteral("Button") + No);
        }
        W->setGeometry(P.Left, P.Top, P.Width, P.Height);
        if (P.Kind != 0) {
            // Links neighbours pairwise, Edit1 to Button1, then Button1 to Edit2; the first has
            // nothing before it.
            if (Previous) QWidget::setTabOrder(Previous, W);
            Previous = W;
        }
    }
    return Form;
}

// Sets through calls the same values that LayoutText writes as properties, with the same tab
// numbering.
inline TForm* InCode(int N)
{
    auto* Form = new TForm(Application);
    Form->SetName("Form1");
    Form->SetCaption("Form1");
    Form->SetClientWidth(320);
    Form->SetClientHeight(FormHeight(N));
    int Tab = 0;
    for (int K = 0; K < N; ++K) {
        const TPlace P = PlaceOf(K);
        TControl* C = nullptr;
        if (P.Kind == 0) {
            auto* L = new TLabel(Form);
            L->SetName("Label" + Number(K));
            L->SetParent(Form);
            L->SetCaption("Label " + Number(K));
            C = L;
        } else if (P.Kind == 1) {
            auto* E = new TEdit(Form);
            E->SetName("Edit" + Number(K));
            E->SetParent(Form);
            E->SetTabOrder(Tab++);
            C = E;
        } else {
            auto* B = new TButton(Form);
            B->SetName("Button" + Number(K));
            B->SetParent(Form);
            B->SetCaption("Button " + Number(K));
            B->SetTabOrder(Tab++);
            C = B;
        }
        // Common to the three kinds, hence the base pointer C.
        C->SetBounds(P.Left, P.Top, P.Width, P.Height);
    }
    return Form;
}

}  // namespace LayoutForms
