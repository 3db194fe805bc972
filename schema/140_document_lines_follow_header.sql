-- A document's lines follow its header: removing a ywdj row removes the ywdjmx rows that
-- carry its number (their delete trigger gives the stock back), and a header renumbered
-- in place takes its lines to the new number.
--
-- Triggers rather than a foreign key: SQLite adds a foreign key only by rebuilding
-- ywdjmx, which would drop and recreate the stock triggers and copy every line; and a
-- foreign key acts only on connections that turn foreign_keys on, where these triggers
-- act for any SQLite client that writes the tables. Lines whose number has no header
-- (kept by older databases) stay readable and are not refused.
--
-- Moving lines to a new number changes only their djhm; ywdjmx_update fires on a change
-- of kind, product, warehouse, quantity or price alone, so the move leaves stock and
-- cost as they were. The cash rows of a document (xjdj) are moved and removed by the
-- document windows, in the transaction of the save or delete.

CREATE TRIGGER ywdj_lines_delete AFTER DELETE ON ywdj FOR EACH ROW
BEGIN
    DELETE FROM ywdjmx WHERE djhm = old.djhm;
END;

CREATE TRIGGER ywdj_lines_renumber AFTER UPDATE OF djhm ON ywdj FOR EACH ROW
WHEN old.djhm IS NOT new.djhm
BEGIN
    UPDATE ywdjmx SET djhm = new.djhm WHERE djhm = old.djhm;
END;
