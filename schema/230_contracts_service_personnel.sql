-- Sales contracts (jdht) with their product lines (htsp), after-sales service records
-- (fwjl) and personnel records (ygxx).
--
-- A contract's lines hang on it by htno alone. Removing a contract removes its lines in
-- the same statement, so a later contract given the same number starts without lines.
-- The entry window writes every line with the header's number at each save, also when the
-- number was changed, so a renumbering needs no trigger of its own.
--
-- fwjl.djhm is the key: a second record under a number already stored is refused.
--
-- The partner and product guards of 220_opening_balances_and_stock_records.sql, made anew
-- with the columns these tables add (the refusal is the same: database error 547):
--
--   partner  yhda.orderno  ywdj.orderno, xjdj.orderno, spxx.orderno, qcysk.orderno,
--                          fwjl.orderno
--   product  spxx.spdm     ywdjmx.spdm, qckc.spdm, ckdb.spdm, kctz.spdm, fwjl.cpdm,
--                          htsp.spdm (a product with stock: spxx_stock_in_use_* of
--                          121_products.sql)

CREATE TABLE jdht (
    htno     VARCHAR(50) NOT NULL PRIMARY KEY,
    jhdd     VARCHAR(200),
    fyfd     VARCHAR(200),
    sh       VARCHAR(50),
    bzfy     VARCHAR(50),
    jsfs     VARCHAR(200),
    gf       VARCHAR(100),
    dz       VARCHAR(100),
    xszx     VARCHAR(30),
    jszx     VARCHAR(30),
    fr       VARCHAR(10),
    wtdlr    VARCHAR(10),
    khhzh    VARCHAR(50),
    swdjh    VARCHAR(30),
    yb       VARCHAR(10),
    qddd     VARCHAR(30),
    htlxd    VARCHAR(30),
    xf       VARCHAR(100),
    xfdz     VARCHAR(100),
    xfdh     VARCHAR(20),
    xfzz     VARCHAR(20),
    xffr     VARCHAR(10),
    xfwtr    VARCHAR(10),
    xfkhhzh  VARCHAR(100),
    xfswdjh  VARCHAR(30),
    xfyb     VARCHAR(10),
    qdsj     DATETIME,
    sfdb     VARCHAR(50),
    pzr      VARCHAR(10),
    bz       VARCHAR(100),
    htlx     INTEGER,
    htfs     VARCHAR(10),
    sj       INTEGER,
    bzsx     VARCHAR(254)
);

CREATE INDEX jdht_qdsj ON jdht (qdsj);

CREATE TABLE htsp (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    htno  VARCHAR(50),
    spdm  VARCHAR(30),
    dw    VARCHAR(10),
    sl    DECIMAL(15,2),
    dj    DECIMAL(15,2),
    zje   DECIMAL(15,2),
    bz    VARCHAR(100)
);

CREATE INDEX htsp_htno ON htsp (htno);
CREATE INDEX htsp_spdm ON htsp (spdm);

CREATE TRIGGER jdht_lines_delete AFTER DELETE ON jdht FOR EACH ROW
BEGIN
    DELETE FROM htsp WHERE htno = old.htno;
END;

CREATE TABLE fwjl (
    djhm      VARCHAR(30) NOT NULL PRIMARY KEY,
    rq        DATETIME,
    lb        INTEGER,
    orderno   VARCHAR(30),
    dh        VARCHAR(30),
    dz        VARCHAR(60),
    lxr       VARCHAR(30),
    cz        VARCHAR(30),
    gmrq      DATETIME,
    tsrq      DATETIME,
    cpdm      VARCHAR(30),
    ccrq      DATETIME,
    fphm      VARCHAR(30),
    sjsy      VARCHAR(50),
    bxbh      VARCHAR(50),
    ccbh      VARCHAR(50),
    fwlr      VARCHAR(4099),
    fwbm      VARCHAR(20),
    fwlrqz    VARCHAR(10),
    fwlrqzrq  DATETIME,
    fwss      VARCHAR(4099),
    fwssbm    VARCHAR(20),
    fwssqz    VARCHAR(10),
    fwssqzrq  DATETIME,
    fwyz      VARCHAR(4099),
    fwyzqz    VARCHAR(10),
    fwyzqzrq  DATETIME,
    bzr       VARCHAR(10),
    shr       VARCHAR(10),
    shrq      DATETIME,
    wg        VARCHAR(20),
    dy        VARCHAR(20),
    dl        VARCHAR(20),
    pl        VARCHAR(20),
    yy        VARCHAR(20),
    yw        VARCHAR(20),
    sw        VARCHAR(20),
    zs        VARCHAR(20),
    azryqz    VARCHAR(10),
    tsryyj    VARCHAR(4099),
    tsryqz    VARCHAR(10),
    yhyj      VARCHAR(4099),
    yhyjqz    VARCHAR(10),
    bz        VARCHAR(4099)
);

CREATE INDEX fwjl_rq ON fwjl (rq);
CREATE INDEX fwjl_orderno ON fwjl (orderno);
CREATE INDEX fwjl_cpdm ON fwjl (cpdm);

-- One row per employee; photo holds the bytes of a picture file.
CREATE TABLE ygxx (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    xm      VARCHAR(10),
    cym     VARCHAR(10),
    xb      VARCHAR(2),
    csrq    DATETIME,
    nl      INTEGER,
    mc      VARCHAR(10),
    csd     VARCHAR(50),
    hyzk    VARCHAR(10),
    jkqk    VARCHAR(10),
    sg      VARCHAR(10),
    tz      VARCHAR(10),
    zzmm    VARCHAR(10),
    whcd    VARCHAR(10),
    xw      VARCHAR(10),
    byrq    DATETIME,
    sxzy    VARCHAR(10),
    byyx    VARCHAR(20),
    jszc    VARCHAR(20),
    bm      VARCHAR(20),
    zw      VARCHAR(10),
    gzgw    VARCHAR(10),
    cszy    VARCHAR(20),
    ygxs    VARCHAR(10),
    sfzh    VARCHAR(20),
    fklx    VARCHAR(10),
    fksz    VARCHAR(50),
    zt      VARCHAR(10),
    ldwrq   DATETIME,
    ldwyy   VARCHAR(50),
    lzrq    DATETIME,
    lzyy    VARCHAR(50),
    rdrq    DATETIME,
    gzrq    DATETIME,
    drrq    DATETIME,
    zzrq    DATETIME,
    htrq    DATETIME,
    htzzrq  DATETIME,
    zfqk    VARCHAR(10),
    fkzgs   VARCHAR(2),
    gq      VARCHAR(2),
    rzgs    VARCHAR(2),
    fh      VARCHAR(15),
    cw      VARCHAR(10),
    spl     VARCHAR(2),
    jszm    VARCHAR(2),
    tjbg    VARCHAR(2),
    da      VARCHAR(2),
    rzpx    VARCHAR(2),
    grjl    VARCHAR(4099),
    tc      VARCHAR(4099),
    jtcy    VARCHAR(4099),
    czdz    VARCHAR(50),
    czyb    VARCHAR(6),
    zzdz    VARCHAR(50),
    zzyb    VARCHAR(6),
    zzdh    VARCHAR(20),
    chj     VARCHAR(20),
    yddh    VARCHAR(20),
    dzxx    VARCHAR(20),
    dbrxm   VARCHAR(10),
    dbrdh   VARCHAR(20),
    dbrsfz  VARCHAR(20),
    dbryb   VARCHAR(6),
    dbrdz   VARCHAR(50),
    gzjb    VARCHAR(20),
    gzjg    VARCHAR(4099),
    khqk    VARCHAR(4099),
    zwbd    VARCHAR(4099),
    sbhm    VARCHAR(30),
    sbjfqk  VARCHAR(4099),
    sbhz    VARCHAR(4099),
    photo   BLOB
);

CREATE INDEX ygxx_xm ON ygxx (xm);

DROP TRIGGER IF EXISTS yhda_in_use_delete;
DROP TRIGGER IF EXISTS yhda_in_use_update;
DROP TRIGGER IF EXISTS spxx_in_use_delete;
DROP TRIGGER IF EXISTS spxx_in_use_update;

CREATE TRIGGER yhda_in_use_delete BEFORE DELETE ON yhda FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM qcysk WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM fwjl WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER yhda_in_use_update BEFORE UPDATE OF orderno ON yhda FOR EACH ROW
WHEN old.orderno IS NOT new.orderno
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM qcysk WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM fwjl WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER spxx_in_use_delete BEFORE DELETE ON spxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM qckc WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM fwjl WHERE cpdm = old.spdm)
          OR EXISTS (SELECT 1 FROM htsp WHERE spdm = old.spdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER spxx_in_use_update BEFORE UPDATE OF spdm ON spxx FOR EACH ROW
WHEN old.spdm IS NOT new.spdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM qckc WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM fwjl WHERE cpdm = old.spdm)
          OR EXISTS (SELECT 1 FROM htsp WHERE spdm = old.spdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;
