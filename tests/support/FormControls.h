/*
 * Gives tests typed pointers to the controls inside a form. The pointers are looked up once, when
 * the struct is built, through a single helper that ends the program if a control is missing, so
 * users need no null checks. The form must have built its controls by then and must outlive the
 * struct, which owns none of them.
 */
#pragma once

#include "TPaintBox.h"
#include "instruments/RetardingBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

// The main window's controls under their designer names, found by object
// name the way an accessibility tool or a user finds them by caption.
struct FormControls {
    explicit FormControls(const QWidget& form)
        : FormScroll(Find<QScrollArea>(form, "FormScroll")), FormClient(Find<QWidget>(form, "FormClient")),
          Image1(Find<QLabel>(form, "Image1")), PaintBox1(Find<TPaintBox>(form, "PaintBox1")),
          Image4(Find<QLabel>(form, "Image4")), ScrollBar1(Find<QScrollBar>(form, "ScrollBar1")),
          Edit2(Find<QLineEdit>(form, "Edit2")), retardingBox(Find<RetardingBox>(form, "retardingBox")),
          Panel1(Find<QFrame>(form, "Panel1")), Image2(Find<QLabel>(form, "Image2")),
          Label1(Find<QLabel>(form, "Label1")), Button1(Find<QPushButton>(form, "Button1")),
          Button4(Find<QPushButton>(form, "Button4")), Button3(Find<QPushButton>(form, "Button3")),
          Button2(Find<QPushButton>(form, "Button2")), ScrollBar2(Find<QScrollBar>(form, "ScrollBar2")),
          Panel2(Find<QFrame>(form, "Panel2")), Image3(Find<QLabel>(form, "Image3")),
          Button5(Find<QPushButton>(form, "Button5"))
    {
    }

    QScrollArea* FormScroll;
    QWidget* FormClient;
    QLabel* Image1;
    TPaintBox* PaintBox1;
    QLabel* Image4;
    QScrollBar* ScrollBar1;
    QLineEdit* Edit2;
    RetardingBox* retardingBox;
    QFrame* Panel1;
    QLabel* Image2;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button2;
    QScrollBar* ScrollBar2;
    QFrame* Panel2;
    QLabel* Image3;
    QPushButton* Button5;

private:
    template <typename Control>
    static Control* Find(const QWidget& form, const char* name)
    {
        // Searches all levels below the form, by class as well as by name: a control of the right
        // name but another class counts as missing.
        auto* control = form.findChild<Control*>(QLatin1String(name));
        // qFatal ends the program, so a null pointer is not returned from here.
        if (!control)
            qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
        return control;
    }
};
