-- A product that still has stock cannot be deleted or recoded, like a product that a
-- document line names (035_codes_in_use.sql): stock rows are never deleted, so only a row
-- whose quantity is not 0 holds the code. A product without a code (null or empty) is
-- never held. The refusal is the same foreign-key error, read by the windows as 547.

CREATE TRIGGER spxx_stock_in_use_delete BEFORE DELETE ON spxx FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND trim(coalesce(old.spdm, '')) <> ''
     AND EXISTS (SELECT 1 FROM spkc WHERE spdm = old.spdm AND sl <> 0)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;

CREATE TRIGGER spxx_stock_in_use_update BEFORE UPDATE OF spdm ON spxx FOR EACH ROW
WHEN old.spdm IS NOT new.spdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND trim(coalesce(old.spdm, '')) <> ''
     AND EXISTS (SELECT 1 FROM spkc WHERE spdm = old.spdm AND sl <> 0)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.spdm);
END;
