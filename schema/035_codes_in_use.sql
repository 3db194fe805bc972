-- Codes that other rows still use cannot be deleted or changed: the windows read the
-- refusal as database error 547, a foreign-key failure. The referring columns hold no
-- foreign keys of their own, because a document or a partner may name a code that has no
-- row (an empty partner, a region "001" never entered) and must still be saved.
--
-- How a refusal is made: SQLite cannot add a foreign key to a column of an existing
-- table, so each guard below writes a row into key_guard_breach, whose key points at
-- key_guard, a table that never holds a row. That row breaks its foreign key, the
-- statement that deleted or recoded the code fails with SQLite's foreign-key error, and
-- the row goes with the failed statement. The guards act only while foreign keys are
-- enforced (the program always enforces them), exactly as a declared foreign key would.
--
-- Guarded codes and where they are used:
--   partner  yhda.orderno   ywdj.orderno, xjdj.orderno, spxx.orderno (a product's maker)
--   product  spxx.spdm      ywdjmx.spdm
--   warehouse ckxx.ckdm     ywdj.ckdm, ywdjmx.ckdm
--   major category spdl.lbdm  spxx.spdl, spxl.spdl
--   staff    ywyxx.ywydm    yhda.xm (a partner's salesperson)

CREATE TABLE key_guard (
    code TEXT PRIMARY KEY
);

CREATE TABLE key_guard_breach (
    code TEXT REFERENCES key_guard (code)
);

CREATE TRIGGER yhda_in_use_delete BEFORE DELETE ON yhda FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER yhda_in_use_update BEFORE UPDATE OF orderno ON yhda FOR EACH ROW
WHEN old.orderno IS NOT new.orderno
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM xjdj WHERE orderno = old.orderno)
          OR EXISTS (SELECT 1 FROM spxx WHERE orderno = old.orderno))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.orderno);
END;

CREATE TRIGGER spxx_in_use_delete BEFORE DELETE ON spxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER spxx_in_use_update BEFORE UPDATE OF spdm ON spxx FOR EACH ROW
WHEN old.spdm IS NOT new.spdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM ywdjmx WHERE spdm = old.spdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER ckxx_in_use_delete BEFORE DELETE ON ckxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER ckxx_in_use_update BEFORE UPDATE OF ckdm ON ckxx FOR EACH ROW
WHEN old.ckdm IS NOT new.ckdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER spdl_in_use_delete BEFORE DELETE ON spdl FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM spxx WHERE spdl = old.lbdm)
          OR EXISTS (SELECT 1 FROM spxl WHERE spdl = old.lbdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.lbdm);
END;

CREATE TRIGGER spdl_in_use_update BEFORE UPDATE OF lbdm ON spdl FOR EACH ROW
WHEN old.lbdm IS NOT new.lbdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM spxx WHERE spdl = old.lbdm)
          OR EXISTS (SELECT 1 FROM spxl WHERE spdl = old.lbdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.lbdm);
END;

CREATE TRIGGER ywyxx_in_use_delete BEFORE DELETE ON ywyxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM yhda WHERE xm = old.ywydm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ywydm);
END;

CREATE TRIGGER ywyxx_in_use_update BEFORE UPDATE OF ywydm ON ywyxx FOR EACH ROW
WHEN old.ywydm IS NOT new.ywydm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM yhda WHERE xm = old.ywydm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ywydm);
END;
