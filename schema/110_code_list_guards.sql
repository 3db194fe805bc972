-- Regions, partner categories and industries that partners still name cannot be deleted or
-- recoded: the same guard as 035_codes_in_use.sql (a row into key_guard_breach breaks its
-- foreign key, reported as 547), acting only while foreign keys are enforced. A partner
-- whose code is null or empty names none, so an empty code is never held by it.
--
-- Guarded codes and where they are used:
--   region            dqdm.dqdm    yhda.dqdm
--   partner category  khlb.lbdm    yhda.lbdm
--   industry          hydm.hydm    yhda.hydm

CREATE TRIGGER dqdm_in_use_delete BEFORE DELETE ON dqdm FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.dqdm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE dqdm = old.dqdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.dqdm);
END;

CREATE TRIGGER dqdm_in_use_update BEFORE UPDATE OF dqdm ON dqdm FOR EACH ROW
WHEN old.dqdm IS NOT new.dqdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.dqdm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE dqdm = old.dqdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.dqdm);
END;

CREATE TRIGGER khlb_in_use_delete BEFORE DELETE ON khlb FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.lbdm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE lbdm = old.lbdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.lbdm);
END;

CREATE TRIGGER khlb_in_use_update BEFORE UPDATE OF lbdm ON khlb FOR EACH ROW
WHEN old.lbdm IS NOT new.lbdm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.lbdm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE lbdm = old.lbdm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.lbdm);
END;

CREATE TRIGGER hydm_in_use_delete BEFORE DELETE ON hydm FOR EACH ROW
WHEN (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.hydm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE hydm = old.hydm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.hydm);
END;

CREATE TRIGGER hydm_in_use_update BEFORE UPDATE OF hydm ON hydm FOR EACH ROW
WHEN old.hydm IS NOT new.hydm
     AND (SELECT foreign_keys FROM pragma_foreign_keys)
     AND old.hydm <> ''
     AND EXISTS (SELECT 1 FROM yhda WHERE hydm = old.hydm)
BEGIN
    INSERT INTO key_guard_breach (code) VALUES (old.hydm);
END;
