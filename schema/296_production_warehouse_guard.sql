-- A warehouse that production records name cannot be deleted or recoded either; the refusal
-- is the one of 035_codes_in_use.sql (database error 547, through key_guard_breach).

DROP TRIGGER IF EXISTS ckxx_in_use_delete;
DROP TRIGGER IF EXISTS ckxx_in_use_update;

CREATE TRIGGER ckxx_in_use_delete BEFORE DELETE ON ckxx FOR EACH ROW
WHEN old.ckdm <> ''
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND (EXISTS (SELECT 1 FROM ywdjmx WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ywdj WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM spkc WHERE ckdm = old.ckdm AND sl <> 0)
          OR EXISTS (SELECT 1 FROM qckc WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE dcck = old.ckdm)
          OR EXISTS (SELECT 1 FROM ckdb WHERE drck = old.ckdm)
          OR EXISTS (SELECT 1 FROM kctz WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM mrscb WHERE ckdm = old.ckdm))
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
          OR EXISTS (SELECT 1 FROM kctz WHERE ckdm = old.ckdm)
          OR EXISTS (SELECT 1 FROM mrscb WHERE ckdm = old.ckdm))
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.ckdm);
END;
