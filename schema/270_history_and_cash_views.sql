-- The business history, the cash journal and the branch records.

-- One row per document header and per cash-journal row, for the business history. A cash
-- row carries its own voucher number in djhm (its view window looks the voucher up by it)
-- and its cash kind plus 6 in lx: 7 payment, 8 receipt, 9 other expense, 10 other income.
-- A partner that is missing leaves unit null.
CREATE VIEW v_jylc AS
SELECT ywdj.rq AS rq,
       ywdj.djhm AS djhm,
       ywdj.orderno AS orderno,
       partner.unit AS unit,
       ywdj.zy AS zy,
       ywdj.lx AS lx,
       ywdj.jsr AS jsr,
       ywdj.bz AS bz
FROM ywdj
LEFT JOIN yhda AS partner ON partner.orderno = ywdj.orderno
UNION ALL
SELECT xjdj.rq AS rq,
       xjdj.xjdjhm AS djhm,
       xjdj.orderno AS orderno,
       partner.unit AS unit,
       xjdj.zy AS zy,
       xjdj.lx + 6 AS lx,
       xjdj.jsr AS jsr,
       xjdj.bz AS bz
FROM xjdj
LEFT JOIN yhda AS partner ON partner.orderno = xjdj.orderno;

-- One row per cash-journal row with the partner's name. kmdm is the subject as the cash
-- dialogs store it (its name), wb1 the subject's category code, wb2 the payment method's
-- name. A row whose partner is missing stays, with unit null.
CREATE VIEW v_xjdj AS
SELECT xjdj.id AS id,
       xjdj.rq AS rq,
       xjdj.djhm AS djhm,
       xjdj.jsr AS jsr,
       xjdj.orderno AS orderno,
       xjdj.skje AS skje,
       xjdj.zh AS zh,
       xjdj.fkje AS fkje,
       xjdj.bz AS bz,
       xjdj.zy AS zy,
       xjdj.lx AS lx,
       xjdj.kmdm AS kmdm,
       xjdj.xjdjhm AS xjdjhm,
       partner.unit AS unit,
       xjdj.wb1 AS wb1,
       xjdj.wb2 AS wb2
FROM xjdj
LEFT JOIN yhda AS partner ON partner.orderno = xjdj.orderno;

-- Branch records, keyed by the one-character company code that a warehouse names as its
-- branch (ckxx.gsdm).
CREATE TABLE fgsxx (
    gsdm VARCHAR(1) NOT NULL PRIMARY KEY,
    gsmc VARCHAR(50),
    bz   VARCHAR(100)
);
