-- The insert trigger of 240_stock_rounding.sql made anew with fewer steps at each firing;
-- it books the same stock, value for value, on plain SQLite and on the program's
-- connection alike. The removal and change triggers stay as 240_stock_rounding.sql made
-- them. What changed, and why each gives the same result:
--
-- * The kind test names ranges of kinds instead of twenty comparisons. A kind of a
--   fraction (1.5) lies in a range without being a kind, so the test first asks for a
--   whole number; null and text fail both tests as they failed every comparison.
-- * The sign of the quantity: the trigger fires only for the twenty kinds, of which those
--   that take stock out (2, 4, 6, 32, 34, 42, 44, 46, 48) are exactly the even ones.
-- * The new stock row comes from VALUES instead of a SELECT without a table, which SQLite
--   runs as a co-routine at every firing.
-- * A whole number kept in range is taken as it stands, without CAST(... AS REAL): a
--   DECIMAL column stores a whole real as the integer, and excluded.* is read after that
--   conversion, so the stored values and every comparison and sum below are the same.
-- * "the rounded sum is 0" is tested only for a sum between -0.001 and 0.001: a number
--   outside rounds to at least 0.001 at three places, on either connection, so the
--   test was false there already; inside, it is made as before.

DROP TRIGGER IF EXISTS ywdjmx_insert;

-- A new line books its quantity. The cost kinds average the stock by its absolute
-- quantity and value; when that divisor is 0 (a negative stock meeting an incoming line
-- of the same negative quantity) the line's price becomes the cost.
CREATE TRIGGER ywdjmx_insert AFTER INSERT ON ywdjmx FOR EACH ROW
WHEN new.lx = CAST(new.lx AS INTEGER)
     AND (new.lx BETWEEN 1 AND 6 OR new.lx = 11 OR new.lx BETWEEN 31 AND 34 OR new.lx BETWEEN 41 AND 48
          OR new.lx = 111)
BEGIN
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    VALUES (new.ckdm, new.spdm,
            CASE WHEN new.lx % 2 = 0 THEN -1 ELSE 1 END
                * CASE WHEN new.sl BETWEEN -1e15 AND 1e15 AND new.sl = CAST(new.sl AS INTEGER) THEN new.sl
                       ELSE round(ifnull(new.sl, 0), 3) END,
            CASE WHEN new.lx = 41
                 THEN CASE WHEN new.cbdj BETWEEN -1e15 AND 1e15 AND new.cbdj = CAST(new.cbdj AS INTEGER) THEN new.cbdj
                           ELSE round(ifnull(new.cbdj, 0), 4) END
                 ELSE CASE WHEN new.zkdj BETWEEN -1e15 AND 1e15 AND new.zkdj = CAST(new.zkdj AS INTEGER) THEN new.zkdj
                           ELSE round(ifnull(new.zkdj, 0), 4) END END)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN sl + excluded.sl
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN sl + excluded.sl BETWEEN -0.001 AND 0.001
                 AND CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                               THEN sl + excluded.sl
                          ELSE round(sl + excluded.sl, 3) END = 0 THEN 0
            WHEN NOT (new.lx = 1 OR new.lx = 111 OR new.lx = 3 OR new.lx = 11 OR new.lx = 41) THEN cbdj
            WHEN abs(sl) + excluded.sl BETWEEN -0.001 AND 0.001
                 AND CASE WHEN abs(sl) + excluded.sl BETWEEN -1e15 AND 1e15
                                AND abs(sl) + excluded.sl = CAST(abs(sl) + excluded.sl AS INTEGER)
                               THEN abs(sl) + excluded.sl
                          ELSE round(abs(sl) + excluded.sl, 3) END = 0 THEN excluded.cbdj
            ELSE round((abs(sl * cbdj) + excluded.sl * excluded.cbdj) / CAST(abs(sl) + excluded.sl AS REAL), 4)
        END;
END;
