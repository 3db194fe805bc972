#pragma once

#include "ui/menu_item.h"
#include "value/decimal.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace common {

// The application's global variables, which the start-up, the log-in and the company
// window set and every window reads. A string that the company record left without a
// value stays a null QString (isNull()), which some readers tell apart from an empty one.
struct AppGlobals {
    QString uname;                 // log-in name of the operator, as the log-in list shows it
    QString errtext;               // appended to failure log texts: the last database error kept
    QString ugsmc;                 // own company: name (dwxx.dwmc)
    QString ugsdm;                 // company code (gsdm)
    QStringList ls_sndm;           // the cement codes of the last code-list save; empty until one
    QString ugsdz;                 // address (dwdz)
    QString ulxdh;                 // telephone (lxdh)
    QString ugsyb;                 // postcode (dwyb)
    QString us_spdm;               // product handed from the stock queries to the stock ledger
    QString udwsh;                 // tax number (dwsh)
    QString ukhyh;                 // bank (khyh)
    QString uyhzh;                 // bank account (yhzh)
    qint64 ui_end = 0;             // passed on by the print previews; nothing assigns it
    qint64 ui_jd = 0;
    qint64 oh = 0;                 // frame height and width after its last resize
    qint64 ow = 0;
    QDate unyr;                    // working date: today when the frame opens
    QDate udate_begin;             // stock-ledger period
    QDate udate_end;
    bool u_ifmove = false;         // hover state of the navigation pages
    int u_sfzdjs = 0;              // company setting sfzdjs
    int u_printrow = 0;            // rows per printed document page (server.ini, 1 to 70)
    int u_jq = 0;                  // serial numbers: 0 matches a part, other values the whole
    rt::Decimal ud_qzd;            // company setting qzd
    QString ufzr;                  // person in charge (fzr)
    QString ulxr;                  // contact person (lxr)
    QString startupfile;           // "server.ini" once the start-up has read it
    QString uckmc;                 // current warehouse; nothing assigns it
    QString uckdm;
    // The modify-and-delete right. Only the exact value "1" grants it; before a log-in
    // nobody holds it.
    QString uxgqx = QStringLiteral("0");
    QString uid;                   // put into some inventory document numbers; nothing assigns it
    QString uifbj;                 // options of the material-issue windows
    QString uifdj;
    QString uyw1;                  // footer lines of printed sales documents (yw1 … yw3)
    QString uyw2;
    QString uyw3;
    // The frame's main menu from its creation to its destruction; the rights step and the
    // rights window reach the menu through it.
    QPointer<rt::MenuItem> m_main;
};

// The one set of globals of the running program. Tests start from a clean slate with
// `common::globals() = {};`.
AppGlobals& globals();

} // namespace common
