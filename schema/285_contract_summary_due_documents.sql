-- The contracts of the production reports (htb), the work table of the receivables summary
-- and of the credit alarm (jshzb), and the documents whose payment falls due (v_dj_yw).
--
-- No window writes htb: its rows come from outside (an import or another program), so it
-- carries no codes-in-use guard. jshzb is a work table that the summary procedures empty and
-- fill again on every run.

CREATE TABLE htb (
    htno   VARCHAR(30) NOT NULL PRIMARY KEY,
    rq     DATETIME,        -- the day the contract was signed
    dzf    VARCHAR(50),     -- the builder (construction company)
    dwname VARCHAR(50),     -- the project's name
    ywydm  VARCHAR(3),      -- the salesman (ywyxx.ywydm)
    gsdm   VARCHAR(1),      -- the branch
    ywbz   VARCHAR(8),      -- the project state: 未完未清, 未完已清, 已完未清, 已完已清
    htje   DECIMAL(15,2),   -- the contract's amount
    yfk    DECIMAL(15,2)    -- the advance received on it
);

CREATE INDEX htb_rq ON htb (rq);

CREATE TABLE jshzb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    date   DATETIME,
    htno   VARCHAR(30),
    sgdw   VARCHAR(50),
    gcmc   VARCHAR(50),
    wjsl   DECIMAL(15,3),
    yfk    DECIMAL(15,2),
    jsldk  DECIMAL(15,2),
    tqk    DECIMAL(15,2),
    sl325  DECIMAL(15,3),
    sl425  DECIMAL(15,3),
    sl525  DECIMAL(15,3),
    slc325 DECIMAL(15,3),
    slc425 DECIMAL(15,3),
    slc525 DECIMAL(15,3),
    ywbz   VARCHAR(8),
    cjf    VARCHAR(50)
);

CREATE INDEX jshzb_htno ON jshzb (htno);

-- One row per purchase (lx 1) or sale (lx 2) document with its due date qx, its total je and
-- the amount yk still open; khmc is the partner's name, null when the partner is missing.
CREATE VIEW v_dj_yw AS
SELECT ywdj.rq AS rq,
       ywdj.djhm AS djhm,
       ywdj.orderno AS orderno,
       partner.unit AS khmc,
       ywdj.jsr AS jsr,
       ywdj.qx AS qx,
       ywdj.je AS je,
       ywdj.yk AS yk,
       ywdj.lx AS lx
FROM ywdj
LEFT JOIN yhda AS partner ON partner.orderno = ywdj.orderno
WHERE ywdj.lx IN (1, 2);

-- The work table of the receivables and payables report: one row per partner, no key. The
-- report empties it on every retrieval; its lists take their column layout from it.
CREATE TABLE t_yfkbb (
    gysmc   VARCHAR(60),
    csje    DECIMAL(15,2),
    qcje    DECIMAL(15,2),
    bycl    DECIMAL(15,3),
    ljcl    DECIMAL(15,3),
    byje    DECIMAL(15,2),
    byzg    DECIMAL(15,2),
    byqt    DECIMAL(15,2),
    ljje    DECIMAL(15,2),
    ljzg    DECIMAL(15,2),
    ljqt    DECIMAL(15,2),
    byfk    DECIMAL(15,2),
    ljfk    DECIMAL(15,2),
    ljkp    DECIMAL(15,2),
    wkp     DECIMAL(15,2),
    wsk     DECIMAL(15,2),
    byje1   DECIMAL(15,2),
    ljje1   DECIMAL(15,2),
    byqtfk  DECIMAL(15,2),
    ljqtfk  DECIMAL(15,2),
    bykp    DECIMAL(15,2),
    byqtkp  DECIMAL(15,2),
    ljqtkp  DECIMAL(15,2),
    htdz    DECIMAL(15,2),
    orderno VARCHAR(30)
);
