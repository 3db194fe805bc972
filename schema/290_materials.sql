-- The materials store: the monthly weighted-average prices, the material issue notes and the
-- provisional receipts with their lines, and the view of issued quantities the reports sum.
--
-- A business month "yyyymm" runs from the 26th of the month before to its 25th. Dates are
-- stored as text "yyyy-mm-dd hh:mm:ss", so a range given as "yyyy.mm.dd" compares on the
-- first ten characters with the dots replaced.
--
-- The materials and categories that other rows still use cannot be deleted or recoded; the
-- refusal is the one of 035_codes_in_use.sql (database error 547, through key_guard_breach):
--
--   material ylxx.yldm   yldj.yldm, ckdmx.yldm, zgdmx.yldm
--   category ylfl.fldm   ylxx.fldm

CREATE TABLE yldj (
    yldm  VARCHAR(10) NOT NULL,
    gsdm  CHAR(1)     NOT NULL,
    ny    CHAR(6)     NOT NULL,
    dj    DECIMAL(18, 6),
    PRIMARY KEY (yldm, gsdm, ny)
);

CREATE TABLE ckd (
    ckdh  VARCHAR(20) NOT NULL PRIMARY KEY,
    rq    DATETIME,
    bmdm  CHAR(3),
    gsdm  CHAR(1),
    bz    VARCHAR(50)
);

CREATE TABLE ckdmx (
    ckdh  VARCHAR(20) NOT NULL,
    xh    INTEGER     NOT NULL,
    yldm  VARCHAR(10),
    sl    DECIMAL(18, 3),
    PRIMARY KEY (ckdh, xh)
);

CREATE TABLE zgd (
    zgdh  VARCHAR(20) NOT NULL PRIMARY KEY,
    rq    DATETIME,
    gysdm VARCHAR(8),
    gsdm  CHAR(1),
    czg   INTEGER     NOT NULL DEFAULT 0,
    czgrq DATETIME
);

CREATE TABLE zgdmx (
    zgdh  VARCHAR(20) NOT NULL,
    xh    INTEGER     NOT NULL,
    yldm  VARCHAR(10),
    sl    DECIMAL(18, 3),
    dj    DECIMAL(18, 6),
    PRIMARY KEY (zgdh, xh)
);

CREATE INDEX ckdmx_yldm ON ckdmx (yldm);
CREATE INDEX zgdmx_yldm ON zgdmx (yldm);
CREATE INDEX ylxx_fldm ON ylxx (fldm);

CREATE VIEW v_ckd AS
SELECT ckdmx.yldm AS yldm, ckd.gsdm AS gsdm, ckd.rq AS rq, ckd.bmdm AS bmdm, ckdmx.sl AS sl
  FROM ckd JOIN ckdmx ON ckdmx.ckdh = ckd.ckdh;

CREATE TRIGGER ylxx_in_use_delete BEFORE DELETE ON ylxx FOR EACH ROW
WHEN old.yldm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM yldj WHERE yldm = old.yldm)
          OR EXISTS (SELECT 1 FROM ckdmx WHERE yldm = old.yldm)
          OR EXISTS (SELECT 1 FROM zgdmx WHERE yldm = old.yldm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.yldm);
END;

CREATE TRIGGER ylxx_in_use_update BEFORE UPDATE OF yldm ON ylxx FOR EACH ROW
WHEN old.yldm IS NOT new.yldm
     AND old.yldm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM yldj WHERE yldm = old.yldm)
          OR EXISTS (SELECT 1 FROM ckdmx WHERE yldm = old.yldm)
          OR EXISTS (SELECT 1 FROM zgdmx WHERE yldm = old.yldm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.yldm);
END;

CREATE TRIGGER ylfl_in_use_delete BEFORE DELETE ON ylfl FOR EACH ROW
WHEN old.fldm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM ylxx WHERE fldm = old.fldm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.fldm);
END;

CREATE TRIGGER ylfl_in_use_update BEFORE UPDATE OF fldm ON ylfl FOR EACH ROW
WHEN old.fldm IS NOT new.fldm
     AND old.fldm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM ylxx WHERE fldm = old.fldm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.fldm);
END;
