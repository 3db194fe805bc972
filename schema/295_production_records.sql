-- The concrete plant's production: the concrete grades with their product class, one row
-- per delivery of a grade from a warehouse under a contract, and the views the production
-- reports and charts read.

-- One concrete grade (scbh, such as "C30" or "C30S") with its product class lb (非泵送砼,
-- 泵送砼, 水下砼 or 道路砼) and its budget quota: the cost make-up per cubic metre and the
-- material quantities it takes, as the quota price table prints them.
CREATE TABLE cpxx (
    scbh  VARCHAR(25) NOT NULL PRIMARY KEY,
    lb    VARCHAR(8),
    rgclf DECIMAL(15,2),
    clf   DECIMAL(15,2),
    zjf   DECIMAL(15,2),
    qtzjf DECIMAL(15,2),
    sgbgf DECIMAL(15,2),
    xcjf  DECIMAL(15,2),
    jjf   DECIMAL(15,2),
    lr    DECIMAL(15,2),
    zzs   DECIMAL(15,2),
    jyc   DECIMAL(15,2),
    xxdj  DECIMAL(15,2),
    sl325 DECIMAL(15,3),
    sl425 DECIMAL(15,3),
    sl525 DECIMAL(15,3),
    s     DECIMAL(15,3),
    sz15  DECIMAL(15,3),
    sz20  DECIMAL(15,3),
    sz40  DECIMAL(15,3),
    szt   DECIMAL(15,3),
    shui  DECIMAL(15,3),
    mg    DECIMAL(15,3)
);

-- One production record: the day rq and its month ny ("yyyymm"), the warehouse (plant)
-- ckdm, the branch gsdm, the contract htno, the grade scbh, the quantity scsl, the output
-- value xxdj, the cost columns, the consumption columns and the marker tjj, whose values
-- "P" and "P.Z" mark a record carrying an independent fee pzjdlf.
CREATE TABLE mrscb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    rq     DATETIME,
    ny     VARCHAR(6),
    ckdm   VARCHAR(2),
    gsdm   VARCHAR(1),
    htno   VARCHAR(30),
    scbh   VARCHAR(20),
    tjj    VARCHAR(4),
    scsl   DECIMAL(15,3),
    xxdj   DECIMAL(15,2),
    zjf    DECIMAL(15,2),
    qtzjf  DECIMAL(15,2),
    xcjf   DECIMAL(15,2),
    jjf    DECIMAL(15,2),
    lr     DECIMAL(15,2),
    zzs    DECIMAL(15,2),
    jyc    DECIMAL(15,2),
    pzjdlf DECIMAL(15,2),
    rgjjf  DECIMAL(15,2),
    clf    DECIMAL(15,2),
    bh325  DECIMAL(15,3),
    bh425  DECIMAL(15,3),
    bh525  DECIMAL(15,3),
    s      DECIMAL(15,3),
    sz15   DECIMAL(15,3),
    sz20   DECIMAL(15,3),
    sz40   DECIMAL(15,3),
    szt    DECIMAL(15,3),
    shi    DECIMAL(15,3),
    mg     DECIMAL(15,3)
);

CREATE INDEX mrscb_ny ON mrscb (ny, ckdm);

-- Production records with the class of their grade (null where the grade has no cpxx row).
CREATE VIEW v_mrscb AS
SELECT mrscb.ny AS ny, mrscb.ckdm AS ckdm, cpxx.lb AS lb, mrscb.scsl AS scsl, mrscb.xxdj AS xxdj,
       mrscb.pzjdlf AS pzjdlf, mrscb.tjj AS tjj
FROM mrscb
LEFT JOIN cpxx ON cpxx.scbh = mrscb.scbh;

-- One row per month: the charts' production quantity and output value.
CREATE VIEW v_mrscb_tb AS
SELECT ny AS ny, sum(scsl) AS scsl, sum(xxdj) AS xxdj
FROM mrscb
WHERE ny IS NOT NULL
GROUP BY ny;

-- One row per month of sale ("yyyy.mm"): the quantity and the amount of the sale
-- documents' lines (ywdj.lx 2).
CREATE VIEW v_xs_tb AS
SELECT substr(ywdj.rq, 1, 4) || '.' || substr(ywdj.rq, 6, 2) AS jsrq,
       sum(ywdjmx.sl) AS sl, sum(ywdjmx.ysje) AS je
FROM ywdj
JOIN ywdjmx ON ywdjmx.djhm = ywdj.djhm
WHERE ywdj.lx = 2 AND ywdj.rq IS NOT NULL
GROUP BY substr(ywdj.rq, 1, 4), substr(ywdj.rq, 6, 2);

-- One row per month, branch and grade: the output, cost and consumption of the month;
-- v_scbb_fck the same per warehouse.
CREATE VIEW v_scbb_fck AS
SELECT ny AS ny, gsdm AS gsdm, ckdm AS ckdm, scbh AS scbh,
       sum(scsl) AS scsl, sum(xxdj) AS xxdj, sum(zjf) AS zjf, sum(qtzjf) AS qtzjf, sum(xcjf) AS xcjf,
       sum(jjf) AS jjf, sum(lr) AS lr, sum(zzs) AS zzs, sum(jyc) AS jyc, sum(pzjdlf) AS pzjdlf,
       sum(rgjjf) AS rgjjf, sum(clf) AS clf, sum(bh325) AS bh325, sum(bh425) AS bh425, sum(bh525) AS bh525,
       sum(s) AS s, sum(sz15) AS sz15, sum(sz20) AS sz20, sum(sz40) AS sz40, sum(szt) AS szt,
       sum(shi) AS shi, sum(mg) AS mg
FROM mrscb
GROUP BY ny, gsdm, ckdm, scbh;

CREATE VIEW v_scbb AS
SELECT ny AS ny, gsdm AS gsdm, scbh AS scbh,
       sum(scsl) AS scsl, sum(xxdj) AS xxdj, sum(zjf) AS zjf, sum(qtzjf) AS qtzjf, sum(xcjf) AS xcjf,
       sum(jjf) AS jjf, sum(lr) AS lr, sum(zzs) AS zzs, sum(jyc) AS jyc, sum(pzjdlf) AS pzjdlf,
       sum(rgjjf) AS rgjjf, sum(clf) AS clf, sum(bh325) AS bh325, sum(bh425) AS bh425, sum(bh525) AS bh525,
       sum(s) AS s, sum(sz15) AS sz15, sum(sz20) AS sz20, sum(sz40) AS sz40, sum(szt) AS szt,
       sum(shi) AS shi, sum(mg) AS mg
FROM mrscb
GROUP BY ny, gsdm, scbh;

-- One row per month, contract and grade: what was delivered under each contract;
-- v_mrscb_dwgc_fck the same per warehouse.
CREATE VIEW v_mrscb_dwgc_fck AS
SELECT ny AS ny, ckdm AS ckdm, htno AS htno, scbh AS scbh, sum(scsl) AS scsl, sum(xxdj) AS xxdj
FROM mrscb
GROUP BY ny, ckdm, htno, scbh;

CREATE VIEW v_mrscb_dwgc AS
SELECT ny AS ny, htno AS htno, scbh AS scbh, sum(scsl) AS scsl, sum(xxdj) AS xxdj
FROM mrscb
GROUP BY ny, htno, scbh;

-- The work table of the product class summaries: the rows of the last fill only, five
-- classes for the month (fl "0") and five for its year (fl "1"), with up to four
-- warehouse groups.
CREATE TABLE t_scbb_flhz (
    ny  VARCHAR(6),
    lb  VARCHAR(8),
    ck1 VARCHAR(10),
    cl1 DECIMAL(15,3),
    cz1 DECIMAL(15,2),
    ck2 VARCHAR(2),
    cl2 DECIMAL(15,3),
    cz2 DECIMAL(15,2),
    ck3 VARCHAR(2),
    cl3 DECIMAL(15,3),
    cz3 DECIMAL(15,2),
    ck4 VARCHAR(2),
    cl4 DECIMAL(15,3),
    cz4 DECIMAL(15,2),
    fl  VARCHAR(1)
);
