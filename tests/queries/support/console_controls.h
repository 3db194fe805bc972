/*
 * Gathers a console's child controls into typed pointers in one step, so a test can write c.cb_1
 * instead of repeating a lookup by name and type. Construction binds the console reference, then
 * the default initializers of the pointer members read through it. The forwarding calls go to the
 * same console, so they report its present state, while the pointers stay as they were found at
 * construction.
 */
#pragma once

#include "queries/consoles/frame/query_console.h"

#include "common/lists/uo_dwsort.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QTreeWidget>

// A console's controls under the names the tests drive them by, looked up when the view is
// made on an open console; a name the member leaves out is null.
struct ConsoleControls {
    // The cast is unchecked: the window must really be a QueryConsole. The view only refers to it
    // and must not be used after the console is gone.
    explicit ConsoleControls(rt::Window& window) : console(static_cast<queries::QueryConsole&>(window)) {}

    // Lets the view be passed wherever a QueryConsole& is expected.
    operator queries::QueryConsole&() const { return console; }

    // Looks the control up at each call, so it also serves controls that have no member below.
    template <class T>
    T* control(const QString& name) const
    {
        return console.control<T>(name);
    }
    QWidget* widget() const { return console.widget(); }
    QString title() const { return console.title(); }
    int width() const { return console.width(); }
    int height() const { return console.height(); }
    // Const although it resizes the console: the reference member itself does not change.
    void setSize(int width, int height) const { console.setSize(width, height); }

    // Must stay ahead of the pointers: members are initialized in order of declaration, and the
    // initializers below read it.
    queries::QueryConsole& console;
    common::uo_dwsort* dw_cx_qd = console.dw_cx_qd;
    QTreeWidget* tv_1 = console.tv_1;

    // Serves the initializers below, which pass plain ASCII names.
    template <class T>
    T* named(const char* name) const
    {
        return console.control<T>(QString::fromLatin1(name));
    }
    // These initializers run for whichever console the view is made on, so a test should
    // dereference only the controls its console has.
    rt::widgets::EditMask *em_1 = named<rt::widgets::EditMask>("em_1"), *em_2 = named<rt::widgets::EditMask>("em_2");
    rt::widgets::DropDownListBox *ddlb_name = named<rt::widgets::DropDownListBox>("ddlb_name"),
                                 *ddlb_1 = named<rt::widgets::DropDownListBox>("ddlb_1"),
                                 *ddlb_2 = named<rt::widgets::DropDownListBox>("ddlb_2"),
                                 *ddlb_3 = named<rt::widgets::DropDownListBox>("ddlb_3"),
                                 *ddlb_baoz = named<rt::widgets::DropDownListBox>("ddlb_baoz"),
                                 *ddlb_sb = named<rt::widgets::DropDownListBox>("ddlb_sb");
    rt::widgets::SingleLineEdit *sle_1 = named<rt::widgets::SingleLineEdit>("sle_1"),
                                *sle_2 = named<rt::widgets::SingleLineEdit>("sle_2"),
                                *sle_3 = named<rt::widgets::SingleLineEdit>("sle_3"),
                                *sle_4 = named<rt::widgets::SingleLineEdit>("sle_4"),
                                *sle_5 = named<rt::widgets::SingleLineEdit>("sle_5"),
                                *sle_6 = named<rt::widgets::SingleLineEdit>("sle_6"),
                                *sle_7 = named<rt::widgets::SingleLineEdit>("sle_7");
    rt::widgets::CommandButton *cb_1 = named<rt::widgets::CommandButton>("cb_1"),
                               *cb_3 = named<rt::widgets::CommandButton>("cb_3"),
                               *cb_4 = named<rt::widgets::CommandButton>("cb_4"),
                               *cb_5 = named<rt::widgets::CommandButton>("cb_5"),
                               *cb_6 = named<rt::widgets::CommandButton>("cb_6"),
                               *cb_8 = named<rt::widgets::CommandButton>("cb_8"),
                               *cb_9 = named<rt::widgets::CommandButton>("cb_9"),
                               *cb_10 = named<rt::widgets::CommandButton>("cb_10");
    rt::widgets::CheckBox *cbx_1 = named<rt::widgets::CheckBox>("cbx_1"), *cbx_2 = named<rt::widgets::CheckBox>("cbx_2");
    rt::widgets::RadioButton *rb_1 = named<rt::widgets::RadioButton>("rb_1"),
                             *rb_2 = named<rt::widgets::RadioButton>("rb_2");
    rt::widgets::StaticText *st_6 = named<rt::widgets::StaticText>("st_6"), *st_7 = named<rt::widgets::StaticText>("st_7");
};
