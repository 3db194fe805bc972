#pragma once

#include "master_data_fixture.h"
#include "sales_lines_window.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <initializer_list>
#include <utility>

namespace test {

// A database with products, stock and stored lines as a case needs them, and an open window
// whose lines the sales line entry handles. Messages with an OK button are answered and kept.
class SalesLinesTest : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        registerSalesLinesWindow();
        ui.dialogs.acknowledgeOkMessages();
        w = &dynamic_cast<SalesLinesWindow&>(open(QString::fromLatin1(SalesLinesWindow::kClassName)));
    }

    // "NULL" leaves a price null.
    static void addProduct(const QString& code, const QString& sale, const QString& purchase = QStringLiteral("0"))
    {
        exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, yssj1, yssj2) "
                            "VALUES ('%1', '名称%1', '型号%1', '台', %2, %3)")
                 .arg(code, sale, purchase));
    }
    static void addStock(const QString& ckdm, const QString& spdm, const QString& sl, const QString& cbdj)
    {
        exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('%1', '%2', %3, %4)")
                 .arg(ckdm, spdm, sl, cbdj));
    }
    // A stored line of kind `lx` (its document "D" + lx) carrying the serial.
    static void addStoredLine(int lx, const QString& spdm, const QString& serial, const QString& zkdj = QStringLiteral("0"))
    {
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1) "
                            "VALUES ('D%1', '%2', 1, %3, %1, '01', '%4')")
                 .arg(QString::number(lx), spdm, zkdj, serial));
    }

    // A line added by the add-line button, with the values given set as a script sets them.
    int addLine(std::initializer_list<std::pair<const char*, const char*>> values = {})
    {
        click(*w, "cb_5");
        rt::list::ListStore& lines = *w->dw_2->store();
        const int row = lines.rowCount();
        for (const auto& [column, value] : values) {
            const QString text = QString::fromUtf8(value);
            const int number = lines.columnNumber(QString::fromLatin1(column));
            EXPECT_EQ(lines.setItem(row, number,
                          text == u"NULL" ? rt::Value() : *lines.definition().columns[size_t(number - 1)].type.coerce(text)), 1);
        }
        m_marksAtLastLine = w->lineMarks();
        return row;
    }
    // Whether the line entry marked the lines changed since the last line was added.
    bool linesMarked() const { return w->lineMarks() > m_marksAtLastLine; }
    // Types into a cell of the lines as the operator does; false when the list refused.
    bool type(int row, const char* column, const QString& text)
    {
        return w->dw_2->setText(row, QString::fromLatin1(column), text) == 1;
    }
    // A cell as the column holds it ("12.50", "1.000", a text), or "NULL".
    QString cell(int row, const char* column) const
    {
        const rt::Value value = w->dw_2->store()->item(row, QString::fromLatin1(column));
        if (value.isNull())
            return QStringLiteral("NULL");
        if (value.kind() == rt::Value::Kind::Decimal)
            return QString::fromStdString(value.toDecimal().toString());
        return value.toString();
    }
    // Types or scans a serial into a line. A recognised serial leaves the stored serial in the
    // cell in place of the text typed, which the list reports as the text not taken: what
    // became of the serial is read from the lines.
    void scan(int row, const QString& serial) { (void)w->dw_2->setText(row, QStringLiteral("ywdjmx_wb1"), serial); }
    int lineCount() const { return w->dw_2->store()->rowCount(); }
    QStringList messages() const { return ui.dialogs.messageTexts(); }

    SalesLinesWindow* w = nullptr;

private:
    int m_marksAtLastLine = 0;
};

} // namespace test
