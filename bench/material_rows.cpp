/*
 * Fills an open SQLite database through a series of INSERT statements, most of which compute their
 * values in SQL from a running row number. A Rows object carries the connection and the values the
 * statements share, and four functions pass their SQL through it in turn. Their order matters,
 * because later statements read what earlier ones stored: prices join the materials, receipt lines
 * look up the month's price, production joins the grades. No function reports a status, since a
 * refused statement ends the process.
 */
#include "material_rows.h"
#include "checked_steps.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// The numbers 0 to :count − 1 as n(i), ahead of a statement.
const char* const kSeries = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :count) ";

// The day of row i of :count spread evenly over :first to :last, as "yyyy-mm-dd".
const char* const kSpreadDay
    = "date(:first, '+' || (i * CAST(julianday(:last) - julianday(:first) + 1 AS INTEGER) / :count) || ' days')";

// Runs `sql` once with the named values it holds bound: :first, :last, :gsdm and :count.
class Rows {
public:
    Rows(sqlite3* db, const QDate& firstDay, const QDate& lastDay)
        : m_db(db),
          m_first(firstDay.toString(Qt::ISODate).toLatin1()),
          m_last(lastDay.toString(Qt::ISODate).toLatin1())
    {
        // The company code is read once here, so dwxx has to be filled before a Rows is made. With
        // no row or a null code, m_gsdm stays empty and :gsdm is bound as empty text, not as null.
        sqlite3_stmt* company = prepare("SELECT gsdm FROM dwxx");
        if (nextRowOrExit(company) && sqlite3_column_text(company, 0))
            m_gsdm = reinterpret_cast<const char*>(sqlite3_column_text(company, 0));
        // The column's text belongs to the statement, so it is copied into m_gsdm before this
        // call.
        sqlite3_finalize(company);
    }

    // `count` matters only to statements that name :count; the others leave it at 0.
    void run(const QByteArray& sql, int count = 0)
    {
        sqlite3_stmt* statement = prepare(sql.constData());
        const auto bind = [statement](const char* name, const QByteArray& value) {
            // SQLite gives index 0 for a name the statement doesn't hold, so one run() serves
            // statements with different sets of parameters. SQLITE_TRANSIENT makes SQLite take its
            // own copy of the bytes.
            if (const int index = sqlite3_bind_parameter_index(statement, name))
                sqlite3_bind_text(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        };
        bind(":first", m_first);
        bind(":last", m_last);
        bind(":gsdm", m_gsdm);
        if (const int index = sqlite3_bind_parameter_index(statement, ":count"))
            sqlite3_bind_int(statement, index, count);
        // An INSERT does all its work in the first step and reports SQLITE_DONE. A statement that
        // returned a row would be treated as a failure here.
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail(sql.constData());
        sqlite3_finalize(statement);
    }

private:
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        // Compiles only the first statement in `sql`, as the tail is not asked for; each string
        // given to run() must therefore hold one statement.
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        return statement;
    }

    // Exits without finalizing or committing, so a transaction the caller has open is left
    // uncommitted.
    [[noreturn]] void fail(const char* sql)
    {
        std::fprintf(stderr, "material rows: %s: %s\n", sql, sqlite3_errmsg(m_db));
        std::exit(1);
    }

    // Borrowed from the caller and not closed here.
    sqlite3* m_db;
    QByteArray m_first;
    QByteArray m_last;
    QByteArray m_gsdm;
};

// The categories go in before the materials, which take name and code from them by a join. For i =
// 12 the material is YL0013 in category 03, named 碎石002号, with unit 02.
void masterData(Rows& rows, const MaterialVolume& volume)
{
    rows.run("INSERT INTO jldw (jl, jlmc) VALUES ('01', '吨'), ('02', '立方米'), ('03', '千克'), ('04', '升'),"
             " ('05', '件')");
    // These codes are repeated in the CASE that picks a material's unit and in the base prices of
    // monthlyPrices; a category without a base price there would leave its materials unpriced, as
    // the join drops them.
    rows.run("INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂'), ('03', '碎石'), ('04', '外加剂'),"
             " ('05', '粉煤灰'), ('06', '矿粉'), ('07', '钢材'), ('08', '油料'), ('09', '机械配件'), ('10', '劳保用品')");
    // Material k belongs to category k mod 10, its unit that of the category.
    rows.run(QByteArray(kSeries)
                 + "INSERT INTO ylxx (yldm, ylmc, fldm, jldw) "
                   "SELECT printf('YL%04d', i + 1), ylfl.flmc || printf('%03d号', i / 10 + 1), ylfl.fldm,"
                   "       CASE WHEN ylfl.fldm IN ('01', '05', '06', '07') THEN '01' WHEN ylfl.fldm IN ('02', '03') THEN '02'"
                   "            WHEN ylfl.fldm = '04' THEN '03' WHEN ylfl.fldm = '08' THEN '04' ELSE '05' END"
                   "  FROM n JOIN ylfl ON ylfl.fldm = printf('%02d', i % 10 + 1)",
             volume.materials);
    // movements() builds supplier codes as 1 + i % 20, so this count and that divisor must change
    // together. The same holds for the ten departments below, 101 to 110.
    rows.run(QByteArray(kSeries)
                 + "INSERT INTO gysxx (gysdm, gysmc, lxdh) SELECT printf('GY%03d', i + 1),"
                   " printf('建材供应%d公司', i + 1), printf('0755-8%07d', i * 7919) FROM n",
             20);
    rows.run("INSERT INTO bmxx (bmdm, bmmc, gsdm, tjxh) VALUES"
             " ('101', '一号搅拌站', :gsdm, 1), ('102', '二号搅拌站', :gsdm, 2), ('103', '三号搅拌站', :gsdm, 3),"
             " ('104', '四号搅拌站', :gsdm, 4), ('105', '运输车队', :gsdm, 5), ('106', '泵送队', :gsdm, 6),"
             " ('107', '机修车间', :gsdm, 7), ('108', '试验室', :gsdm, 8), ('109', '办公室', :gsdm, 9),"
             " ('110', '后勤部', :gsdm, 10)");
}

// One price a month for every material: its category's base, a step by material and a
// swing of up to 5% by month.
void monthlyPrices(Rows& rows)
{
    // Months are stepped from their first day, since adding a month to a day such as the 31st can
    // skip a short month. From 2024-03-15 to 2024-05-10, m runs from 202402 (k = 0) to 202406 (k =
    // 4). YL0001 has base 380 and step 1.05, giving 399.00 at k = 0 and, with a swing of 0.98,
    // 391.02 at k = 1.
    rows.run("WITH RECURSIVE m(k, d) AS (SELECT 0, date(:first, 'start of month', '-1 month')"
             "   UNION ALL SELECT k + 1, date(d, '+1 month') FROM m WHERE d < date(:last, 'start of month', '+1 month')),"
             " base(fldm, dj) AS (VALUES ('01', 380.0), ('02', 62.0), ('03', 75.0), ('04', 3.6), ('05', 180.0),"
             "   ('06', 230.0), ('07', 4200.0), ('08', 7.3), ('09', 150.0), ('10', 25.0)) "
             "INSERT INTO yldj (yldm, gsdm, ny, dj) "
             "SELECT ylxx.yldm, :gsdm, strftime('%Y%m', m.d),"
             "       round(base.dj * (1 + (CAST(substr(ylxx.yldm, 3) AS INTEGER) % 7) / 20.0)"
             "             * (1 + ((CAST(substr(ylxx.yldm, 3) AS INTEGER) * 31 + m.k * 17) % 21 - 10) / 200.0), 2)"
             "  FROM ylxx JOIN base ON base.fldm = ylxx.fldm CROSS JOIN m");
}

// Half of the lines go to the first tenth of the materials, the rest over all of them.
QByteArray materialOf(const char* factor, int materials)
{
    // Returns an SQL expression over i, not a value. With 500 materials and factor 7919, i = 4
    // gives 15838 % 50 = 38, so YL0039; the odd i = 3 gives 314187 % 500 = 187, so YL0188. A
    // factor sharing a divisor with the tenth would leave some of those materials out of the even
    // lines.
    const QByteArray count = QByteArray::number(materials);
    // At least 1, because fewer than ten materials would otherwise make the modulus 0, which
    // yields null in SQLite.
    return QByteArray("printf('YL%04d', 1 + CASE WHEN i % 2 = 0 THEN (i / 2 * ") + factor + ") % "
           + QByteArray::number(std::max(1, materials / 10)) + " ELSE (i * 104729 + i / 5) % " + count + " END)";
}

// Issue notes of five lines to the ten departments; provisional receipts of five lines from
// the twenty suppliers at about the month's price, three in four of them settled three
// days later.
void movements(Rows& rows, const MaterialVolume& volume)
{
    const int issueNotes = (volume.issueLines + 4) / 5;
    // Here :count is the number of notes, so the notes span the whole period: 20 notes over 10
    // days put i = 5 on the third day and i = 19 on the tenth. Any ten notes from a multiple of
    // ten on visit each department once.
    rows.run(QByteArray(kSeries) + "INSERT INTO ckd (ckdh, rq, bmdm, gsdm) SELECT printf('CK%07d', i + 1), "
                 + kSpreadDay + " || printf(' %02d:%02d:00', 7 + i % 11, (i * 7) % 60),"
                   " printf('%d', 101 + (i * 7 + i / 10) % 10), :gsdm FROM n",
             issueNotes);
    // Here :count is the number of lines, and i / 5 + 1 leads back to the note. Line i = 7 is the
    // third of CK0000002, with quantity (1 + 92 % 40) * 0.5 = 6.5.
    rows.run(QByteArray(kSeries) + "INSERT INTO ckdmx (ckdh, xh, yldm, sl) SELECT printf('CK%07d', i / 5 + 1), i % 5 + 1, "
                 + materialOf("7919", volume.materials) + ", (1 + (i * 13 + i / 5) % 40) * 0.5 FROM n",
             volume.issueLines);
    const int receiptNotes = (volume.receiptLines + 4) / 5;
    rows.run(QByteArray(kSeries) + "INSERT INTO zgd (zgdh, rq, gysdm, gsdm, czg, czgrq) SELECT printf('ZG%07d', i + 1), "
                 + kSpreadDay + " || ' 09:30:00', printf('GY%03d', 1 + i % 20), :gsdm, i % 4 <> 0,"
                   " CASE WHEN i % 4 <> 0 THEN date(" + kSpreadDay + ", '+3 days') || ' 10:00:00' END FROM n",
             receiptNotes);
    // Needs both the prices and the zgd rows in place, as the note's date picks the month. The
    // factor runs from 0.98 on a note's first line to 1.02 on its fifth: a month's price of 399.00
    // gives 391.02 on the first.
    rows.run(QByteArray(kSeries)
                 + "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) "
                   "SELECT zgd.zgdh, l.i % 5 + 1, l.yldm, l.sl,"
                   "       round((SELECT dj FROM yldj WHERE yldj.yldm = l.yldm AND yldj.gsdm = :gsdm"
                   "                AND yldj.ny = strftime('%Y%m', zgd.rq)) * (0.98 + (l.i % 5) / 100.0), 4)"
                   "  FROM (SELECT i, printf('ZG%07d', i / 5 + 1) AS zgdh, " + materialOf("6007", volume.materials)
                 + " AS yldm, 60 + (i * 11) % 81 AS sl FROM n) AS l JOIN zgd ON zgd.zgdh = l.zgdh",
             volume.receiptLines);
}

// Twenty grades of the four classes, priced by strength; production records at the four
// plants (one in twenty at b5, which no fixed column sums), one in 25 with an independent fee.
void production(Rows& rows, const MaterialVolume& volume)
{
    rows.run("INSERT INTO ckxx (ckdm, ckmc, gsdm) VALUES ('b1', '一号搅拌站', :gsdm), ('b2', '二号搅拌站', :gsdm),"
             " ('b3', '三号搅拌站', :gsdm), ('b4', '四号搅拌站', :gsdm), ('b5', '临时搅拌站', :gsdm)");
    // The amounts are shares of one price, 230 + c * 4 + extra; C30B comes to 375, with clf 232.5
    // and zjf 262.5. The order of the VALUES matters to the production rows, which pick a grade by
    // rowid.
    rows.run("WITH g(scbh, lb, c, extra) AS (VALUES"
             " ('C15', '非泵送砼', 15, 0), ('C20', '非泵送砼', 20, 0), ('C25', '非泵送砼', 25, 0), ('C30', '非泵送砼', 30, 0),"
             " ('C35', '非泵送砼', 35, 0), ('C40', '非泵送砼', 40, 0), ('C45', '非泵送砼', 45, 0), ('C50', '非泵送砼', 50, 0),"
             " ('C20B', '泵送砼', 20, 25), ('C25B', '泵送砼', 25, 25), ('C30B', '泵送砼', 30, 25), ('C35B', '泵送砼', 35, 25),"
             " ('C40B', '泵送砼', 40, 25), ('C45B', '泵送砼', 45, 25), ('C50B', '泵送砼', 50, 25),"
             " ('C25S', '水下砼', 25, 40), ('C30S', '水下砼', 30, 40), ('C35S', '水下砼', 35, 40),"
             " ('C30D', '道路砼', 30, 15), ('C35D', '道路砼', 35, 15)) "
             "INSERT INTO cpxx (scbh, lb, rgclf, clf, zjf, qtzjf, sgbgf, xcjf, jjf, lr, zzs, jyc, xxdj,"
             "                  sl425, s, sz20, sz40, shui, mg) "
             "SELECT scbh, lb, 12, round((230 + c * 4 + extra) * 0.62, 2), round((230 + c * 4 + extra) * 0.7, 2),"
             "       round((230 + c * 4 + extra) * 0.03, 2), 6, round((230 + c * 4 + extra) * 0.05, 2),"
             "       round((230 + c * 4 + extra) * 0.08, 2), round((230 + c * 4 + extra) * 0.07, 2),"
             "       round((230 + c * 4 + extra) * 0.06, 2), 0, 230 + c * 4 + extra,"
             "       round(c * 0.009, 3), 0.75, 0.6, 0.45, 0.18, round(c * 0.1, 3) FROM g");
    // The join expects the grades at rowids 1 to 20; a record whose grade has no such row would
    // drop out without an error. For i = 7 the grade is 91 % 20 = 11, so rowid 12, at plant b2
    // under HT0260, with scsl 4 + 5 * 0.5 = 6.5. Its tjj is 'P', so pzjdlf is 6.5 * 12 = 78; where
    // tjj is null, pzjdlf is null too.
    rows.run(QByteArray(kSeries)
                 + "INSERT INTO mrscb (rq, ny, ckdm, gsdm, htno, scbh, tjj, scsl, xxdj, zjf, qtzjf, xcjf, jjf, lr, zzs,"
                   "                   jyc, pzjdlf, rgjjf, clf, bh425, s, sz20, sz40, shi, mg) "
                   "SELECT d || ' 12:00:00', strftime('%Y%m', d), ckdm, :gsdm, htno, cpxx.scbh, tjj, scsl,"
                   "       round(scsl * cpxx.xxdj, 2), round(scsl * cpxx.zjf, 2), round(scsl * cpxx.qtzjf, 2),"
                   "       round(scsl * cpxx.xcjf, 2), round(scsl * cpxx.jjf, 2), round(scsl * cpxx.lr, 2),"
                   "       round(scsl * cpxx.zzs, 2), 0, CASE WHEN tjj IS NOT NULL THEN round(scsl * 12, 2) END,"
                   "       round(scsl * cpxx.rgclf, 2), round(scsl * cpxx.clf, 2), round(scsl * cpxx.sl425, 3),"
                   "       round(scsl * cpxx.s, 3), round(scsl * cpxx.sz20, 3), round(scsl * cpxx.sz40, 3), 0,"
                   "       round(scsl * cpxx.mg, 3)"
                   "  FROM (SELECT i, " + kSpreadDay + " AS d,"
                   "               CASE WHEN i % 20 = 19 THEN 'b5' ELSE 'b' || (1 + (i * 3 + i / 20) % 4) END AS ckdm,"
                   "               printf('HT%04d', 1 + (i * 37) % 300) AS htno,"
                   "               (i * 13 + i / 100) % 20 AS grade,"
                   "               CASE i % 50 WHEN 7 THEN 'P' WHEN 23 THEN 'P.Z' END AS tjj,"
                   "               4 + ((i * 17) % 57) * 0.5 AS scsl FROM n) AS r"
                   "  JOIN cpxx ON cpxx.rowid = r.grade + 1",
             volume.productionRows);
}

} // namespace

void generateMaterialRows(sqlite3* db, const QDate& firstDay, const QDate& lastDay, const MaterialVolume& volume)
{
    Rows rows(db, firstDay, lastDay);
    masterData(rows, volume);
    monthlyPrices(rows);
    movements(rows, volume);
    production(rows, volume);
}

} // namespace bench
