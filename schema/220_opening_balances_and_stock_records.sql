-- The amounts the books start from, and two kinds of stock records that move no stock.
--
--   qcysk   opening receivable (je) and payable (yfje) of a partner
--   qcyhzh  opening balance of a bank or cash account
--   qckc    opening stock of a product in a warehouse, at a cost price
--   ckdb    transfer records: a quantity of one product moved between two warehouses
--   kctz    stock quantity adjustments: quantity before, after, and their difference
--
-- Nothing but id is unique: several opening rows of one partner, account or warehouse and
-- product are meant, and every reader adds them up. No trigger moves spkc for any of these
-- rows. The code columns carry no foreign keys, so a row naming a missing code can still be
-- stored; the guards below keep a code that a row names from being deleted or recoded.

CREATE TABLE qcysk (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    orderno VARCHAR(30),
    je      DECIMAL(15,2),
    yfje    DECIMAL(15,2),
    bz      VARCHAR(60)
);
CREATE INDEX qcysk_orderno ON qcysk (orderno);

CREATE TABLE qcyhzh (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    zh VARCHAR(30),
    je DECIMAL(15,2),
    bz VARCHAR(50)
);
CREATE INDEX qcyhzh_zh ON qcyhzh (zh);

CREATE TABLE qckc (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    spdm VARCHAR(30),
    ckdm VARCHAR(2),
    sl   DECIMAL(15,3),
    cbdj DECIMAL(15,2)
);
CREATE INDEX qckc_spdm ON qckc (spdm);
CREATE INDEX qckc_ckdm ON qckc (ckdm);

-- djhm is "CKDB" + yyyymmdd + a sequence, counted in this table; not a key.
CREATE TABLE ckdb (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    djhm VARCHAR(30),
    spdm VARCHAR(30),
    sl   DECIMAL(15,2),
    dcck VARCHAR(2),
    drck VARCHAR(2),
    zy   VARCHAR(50),
    bz   VARCHAR(100),
    rq   DATE,
    jsr  VARCHAR(10),
    sjch VARCHAR(30)
);
CREATE INDEX ckdb_djhm ON ckdb (djhm);
CREATE INDEX ckdb_rq ON ckdb (rq);
CREATE INDEX ckdb_spdm ON ckdb (spdm);
CREATE INDEX ckdb_dcck ON ckdb (dcck);
CREATE INDEX ckdb_drck ON ckdb (drck);

-- djhm is "KCTZ" + yyyymmdd + a sequence, counted in this table; not a key, and a typed
-- number is not tested for duplicates. yssl = tzhsl - tzqsl.
CREATE TABLE kctz (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    djhm  VARCHAR(30),
    rq    DATE,
    ckdm  VARCHAR(2),
    spdm  VARCHAR(30),
    tzqsl DECIMAL(15,3),
    tzhsl DECIMAL(15,3),
    yssl  DECIMAL(15,3),
    jsr   VARCHAR(10),
    bz    VARCHAR(100),
    zy    VARCHAR(50)
);
CREATE INDEX kctz_djhm ON kctz (djhm);
CREATE INDEX kctz_rq ON kctz (rq);
CREATE INDEX kctz_spdm ON kctz (spdm);
CREATE INDEX kctz_ckdm ON kctz (ckdm);

-- The codes-in-use guards of 035_codes_in_use.sql and 111_warehouse_account_guards.sql,
-- made anew with the columns above (the refusal is the same: database error 547):
--
--   partner   yhda.orderno  ywdj.orderno, xjdj.orderno, spxx.orderno, qcysk.orderno
--   product   spxx.spdm     ywdjmx.spdm, qckc.spdm, ckdb.spdm, kctz.spdm
--                           (a product with stock: spxx_stock_in_use_* of 121_products.sql)
--   warehouse ckxx.ckdm     ywdj.ckdm, ywdjmx.ckdm, spkc.ckdm where the quantity is not 0,
--                           qckc.ckdm, ckdb.dcck, ckdb.drck, kctz.ckdm
--   account   yhzh.zh       xjdj.zh, qcyhzh.zh

DROP TRIGGER IF EXISTS yhda_in_use_delete;
DROP TRIGGER IF EXISTS yhda_in_use_update;
DROP TRIGGER IF EXISTS spxx_in_use_delete;
DROP TRIGGER IF EXISTS spxx_in_use_update;
DROP TRIGGER IF EXISTS ckxx_in_use_delete;
DROP TRIGGER IF EXISTS ckxx_in_use_update;
DROP TRIGGER IF EXISTS yhzh_in_use_delete;
DROP TRIGGER IF EXISTS yhzh_in_use_update;

CREATE TRIGGER yhda_in_use_delete BEFORE DELETE ON yhda FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM qcysk WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER yhda_in_use_update BEFORE UPDATE OF orderno ON yhda FOR EACH ROW
WHEN old.orderno IS NOT new.orderno
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM qcysk WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER spxx_in_use_delete BEFORE DELETE ON spxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM qckc WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE spdm = old.spdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER spxx_in_use_update BEFORE UPDATE OF spdm ON spxx FOR EACH ROW
WHEN old.spdm IS NOT new.spdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM qckc WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE spdm = old.spdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE spdm = old.spdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER ckxx_in_use_delete BEFORE DELETE ON ckxx FOR EACH ROW
WHEN old.ckdm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM spkc WHERE ckdm = old.ckdm AND sl <> 0)
          OR EXISTS (SELECT 1 FROM qckc WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE dcck = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE drck = old.ckdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE ckdm = old.ckdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER ckxx_in_use_update BEFORE UPDATE OF ckdm ON ckxx FOR EACH ROW
WHEN old.ckdm IS NOT new.ckdm
     AND old.ckdm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM spkc WHERE ckdm = old.ckdm AND sl <> 0)
          OR EXISTS (SELECT 1 FROM qckc WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE dcck = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE drck = old.ckdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE ckdm = old.ckdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER yhzh_in_use_delete BEFORE DELETE ON yhzh FOR EACH ROW
WHEN old.zh <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM xjdj WHERE zh = old.zh)
          OR EXISTS (SELECT 1 FROM qcyhzh WHERE zh = old.zh))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.zh);
END;

CREATE TRIGGER yhzh_in_use_update BEFORE UPDATE OF zh ON yhzh FOR EACH ROW
WHEN old.zh IS NOT new.zh
     AND old.zh <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM xjdj WHERE zh = old.zh)
          OR EXISTS (SELECT 1 FROM qcyhzh WHERE zh = old.zh))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.zh);
END;
