-- A cash number is held by one cash row: a row inserted, or given another number, is refused
-- when a non-empty xjdjhm it carries is already another row's. A trigger rather than a
-- unique index: numbers an older database holds twice (perhaps printed on vouchers already)
-- stay as they are, and the upgrade never fails on them; only a new duplicate is refused.
-- The guard reads the index on xjdjhm.

CREATE TRIGGER xjdj_number_insert BEFORE INSERT ON xjdj FOR EACH ROW
WHEN new.xjdjhm IS NOT NULL AND new.xjdjhm <> ''
    AND EXISTS (SELECT 1 FROM xjdj WHERE xjdjhm = new.xjdjhm)
BEGIN
    SELECT RAISE(ABORT, 'xjdj.xjdjhm is held by another cash row');
END;

CREATE TRIGGER xjdj_number_update BEFORE UPDATE OF xjdjhm ON xjdj FOR EACH ROW
WHEN new.xjdjhm IS NOT NULL AND new.xjdjhm <> '' AND new.xjdjhm IS NOT old.xjdjhm
    AND EXISTS (SELECT 1 FROM xjdj WHERE xjdjhm = new.xjdjhm AND id <> old.id)
BEGIN
    SELECT RAISE(ABORT, 'xjdj.xjdjhm is held by another cash row');
END;
