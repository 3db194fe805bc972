-- Warehouses and accounts that other rows still use cannot be deleted or recoded; the
-- refusal is the one of 035_codes_in_use.sql (database error 547, through key_guard_breach).
--
--   warehouse ckxx.ckdm   ywdj.ckdm, ywdjmx.ckdm, spkc.ckdm where the quantity is not 0
--                         (stock rows are never deleted, so a balance of 0 names nothing)
--   account   yhzh.zh     xjdj.zh
--
-- A referring row whose code is null or empty names no warehouse or account.

DROP TRIGGER IF EXISTS ckxx_in_use_delete;
DROP TRIGGER IF EXISTS ckxx_in_use_update;
DROP TRIGGER IF EXISTS yhzh_in_use_delete;
DROP TRIGGER IF EXISTS yhzh_in_use_update;

CREATE TRIGGER ckxx_in_use_delete BEFORE DELETE ON ckxx FOR EACH ROW
WHEN old.ckdm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM spkc WHERE ckdm = old.ckdm AND sl <> 0))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER ckxx_in_use_update BEFORE UPDATE OF ckdm ON ckxx FOR EACH ROW
WHEN old.ckdm IS NOT new.ckdm
     AND old.ckdm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM spkc WHERE ckdm = old.ckdm AND sl <> 0))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;

CREATE TRIGGER yhzh_in_use_delete BEFORE DELETE ON yhzh FOR EACH ROW
WHEN old.zh <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM xjdj WHERE zh = old.zh)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.zh);
END;

CREATE TRIGGER yhzh_in_use_update BEFORE UPDATE OF zh ON yhzh FOR EACH ROW
WHEN old.zh IS NOT new.zh
     AND old.zh <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND EXISTS (SELECT 1 FROM xjdj WHERE zh = old.zh)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.zh);
END;
