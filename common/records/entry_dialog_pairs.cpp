/*
 * Holds the fixed table that ties each list window to its entry dialog, and looks a pair up by the
 * list's name. The key in a pair names both the request field that carries it and the list column
 * it is read from: w_ck sends its ckdm in bh. The trailing flags steer showEntryDialogOutcome
 * after the dialog closes.
 */
#include "entry_dialog_pairs.h"

#include <array>

namespace common {

namespace {

using F = RecordKey::Field;

// The last flag defaults to false, so a list is read again after a cancelled modification unless
// its row says otherwise.
EntryDialogPair pair(const char* list, const char* dialog, F field, const char* column, bool findsAdded,
                     bool keepsOnCancel, bool keepsOnCancelledModify = false)
{
    return {QString::fromLatin1(list), QString::fromLatin1(dialog), {field, QString::fromLatin1(column)},
            findsAdded, keepsOnCancel, keepsOnCancelledModify};
}

const std::array<EntryDialogPair, 18>& pairs()
{
    // Built once, on first use, and kept until the program ends, so pointers to its entries stay
    // valid. The array size must follow the number of rows: too small does not compile, too large
    // leaves entries with an empty list name, which an empty window name would match.
    static const std::array<EntryDialogPair, 18> table{
        pair("w_ck", "w_ckxxlr", F::Bh, "ckdm", false, true),
        pair("w_gysxx", "w_gysxxlr", F::Bh, "gysdm", false, true),
        pair("w_khxx", "w_khxxlr", F::Bh, "orderno", true, false),
        pair("w_spxx", "w_spxxlr", F::Bh, "spdm", true, false),
        pair("w_yhzh", "w_yhzhlr", F::Bh, "zh", false, true),
        pair("w_ywyxx", "w_ywyxxlr", F::Bh, "ywydm", false, true),
        pair("w_htxx", "w_htxxlr", F::Bh, "htno", true, false),
        pair("w_shfw", "w_shfwlr", F::Bh, "fwjl_djhm", false, false),   // id carries fwjl_lb
        pair("w_ylxx", "w_ylxxlr", F::Dh, "yldm", false, true, true),
        pair("w_fkd", "w_addfkd", F::Id, "id", false, false),
        pair("w_fkd_qtfy", "w_addfkd_qtfy", F::Id, "id", false, false),
        pair("w_skd", "w_addskd", F::Id, "id", false, false),
        pair("w_skd_qtfy", "w_addskd_qtfy", F::Id, "id", false, false),
        pair("w_ckdb", "w_addckdb", F::Id, "ckdb_id", false, false),
        pair("w_cktz", "w_addcktz", F::Id, "id", false, true),
        pair("w_qccpkc", "w_addqccpkc", F::Id, "qckc_id", false, true, true),
        pair("w_qcyhzh", "w_qcyhzhlr", F::Id, "qcyhzh_id", false, true),
        pair("w_qcysk", "w_qcysklr", F::Id, "qcysk_id", false, true),
    };
    return table;
}

} // namespace

const EntryDialogPair* entryDialogPairOf(const QString& listWindow)
{
    // A linear scan in table order; with a list name entered twice, only the first would be found.
    for (const EntryDialogPair& entry : pairs()) {
        if (entry.list.compare(listWindow, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace common
