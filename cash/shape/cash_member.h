#pragma once

#include "documents/family/numbering/document_number_rule.h"

#include "ui/unit_rect.h"

#include <QString>

#include <vector>

namespace documents::cash {

// What one kind of cash row needs of the cash-window shape: its list window, entry dialog and
// view, its kind and numbers, its forms and texts, and whether it settles a document. The
// list and the entry dialog of a member are one pair of the records protocol.
struct CashMember {
    int kind = 0;                                   // xjdj.lx: 1 payment, 2 receipt, 3 other expense, 4 other income
    const DocumentNumberRule& (*numbers)() = nullptr;
    QString list;                                   // "w_skd"
    QString dialog;                                 // "w_addskd"
    QString view;                                   // "w_addskd_v"
    QString form;                                   // "d_skdlr"
    QString listDefinition;                         // "d_skd"
    QString dialogTitle;                            // the design title of the entry dialog
    QString viewTitle;
    QString listTitle;
    QString amountColumn;                           // "skje" or "fkje"
    // Required in this order after the number; an empty column is not required.
    QString partnerColumnMessage;                   // "客户不能为空!"; "" when the partner is optional
    QString accountMessage;                         // "收款帐户不能为空!"
    bool requiresSubject = false;                   // "费用科目不能为空!" after the handler
    // A member that settles a document: its fixed subject, the summary lead before the
    // document's number, the pick list of open documents and the document view.
    bool settlesDocument = false;
    // The entry dialog reads its list again after each save, with the last row current, for
    // its < and > step through that list; a dialog without them leaves the list to read its
    // rows when the dialog closes.
    bool readsListAfterSave = false;
    // A value typed and refused by the dialog's checks still counts as a change of the form
    // (the receipt counts only the values it takes).
    bool refusedEditIsAChange = true;
    // A stored row's save refused for want of the modify right shows the stop sign; otherwise
    // the information icon.
    bool modifyRefusedWithStopSign = false;
    // The save tests the modify right before it takes the text being typed (a refused save
    // then takes nothing in); otherwise it takes the text first.
    bool rightBeforeTypedText = false;
    bool printAfterExit = false;   // the Tab key reaches 退出 before 打印
    // The view dialog's size and the places of its form, 确定, frame and 退出.
    struct ViewPlaces {
        int width = 2560;
        int height = 900;
        rt::UnitRect form{60, 40, 2400, 600};
        rt::UnitRect confirm{1420, 700, 340, 100};
        rt::UnitRect frame{30, 8, 2460, 660};
        rt::UnitRect exit{1800, 700, 340, 100};
    };
    ViewPlaces viewPlaces;
    // The entry dialog has a control menu; closed from it, it hands its row back as 退出 does.
    bool controlMenu = false;
    QString subject;                                // kmdm, "销售收款"
    QString summaryLead;                            // "销售收款  对应单据:"; "其它收入从:" before the partner's name
    QString documentPicker;                         // "w_sel_xsd_skd"
    QString documentView;                           // "w_xsd_v"
    // The form's buttons: the partner picker and the subject window (empty when absent).
    QString partnerButton;                          // "b_1"
    QString subjectButton;                          // "b_1" of the other kinds
    QString documentButton;                         // "b_2"
    QString logSubject;                             // "收款单维护": "…成功" + number, "…失败" + error
    QString listLogSubject;                         // the list's own save and failure texts
    QString deleteLog;                              // "收款单删除成功", followed by deleteLogColumn's value
    QString deleteLogColumn;                        // "xjdj_djhm" or "xjdjhm"
    QString deleteQuestionTitle;                    // "收款信息"
    // The list window: its group box height (the resize rule reads it) and its search boxes
    // (those whose column is empty are not built).
    int listWidth = 3602;
    int listHeight = 1816;
    int groupHeight = 384;
    rt::UnitRect hintPlace{137, 196, 549, 64};     // st_2 "双击记录行查看凭证", below the buttons
    struct SearchBox {
        QString labelName;   // the text beside the box: st_1, st_3 or st_4 as each list names it
        QString label;
        QString column;
        rt::UnitRect labelPlace;
        rt::UnitRect place;
    };
    std::vector<SearchBox> searchBoxes;
    bool searchBoxesVisible = true;
    rt::UnitRect listPlace;
    QString queryWindow;                            // "w_cx_sk", opened by 查询
    // The voucher: its layout and title; a member that settles documents reads its lines
    // through printQuery ("d_xssk_temp"), the others print the form's one row.
    QString printLayout;                            // "d_xssk_print"
    QString printTitle;
    QString printQuery;
};

// The four members, one entry each.
const std::vector<CashMember>& cashMembers();

// The member whose list, dialog or view is `className` (without regard to case); null when none.
const CashMember* cashMemberOf(const QString& className);

} // namespace documents::cash
