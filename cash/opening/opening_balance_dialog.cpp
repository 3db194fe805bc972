/*
 * Starts from the general record dialog look, keyed by the column id, and overrides its measures,
 * leave button and required column for the opening balance dialogs.
 */
#include "opening_balance_dialog.h"

namespace cash {

masterdata::EntryDialogLook openingBalanceDialog(const QString& table, const QString& definition,
                                                 const QString& requiredColumn, const QString& requiredMessage,
                                                 const QString& logSubject)
{
    masterdata::EntryDialogLook look
        = masterdata::recordDialogLook(table, QStringLiteral("id"), definition, QStringLiteral("期初应收款"), logSubject);
    look.width = 2400;
    look.height = 980;
    look.frame = rt::UnitRect{37, 24, 2300, 620};
    look.form = {59, 60, 2250, 560};
    look.okButton = {690, 700, 352, 100};
    look.leaveCaption = QStringLiteral("退出[&E]");
    look.leaveButton = {1300, 700, 352, 100};
    // Assigns the whole list, so requiredColumn replaces whatever entries the general look brought
    // along.
    look.required = {{requiredColumn, requiredMessage}};
    return look;
}

} // namespace cash
