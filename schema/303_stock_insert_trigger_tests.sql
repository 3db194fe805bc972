-- The insert trigger of 300_stock_insert_trigger.sql made anew with fewer steps at each
-- firing; it books the same stock, value for value and type for type, and draws the same
-- row ids, on plain SQLite and on the program's connection alike. Most of a firing is
-- the upsert's own work on the stock row (the new row id it draws, the index probe, the
-- row read and written back), which stays as it was; what changed are the tests around
-- it, and why each gives the same result:
--
-- * "a whole number between -1e15 and 1e15" is CAST(x AS INTEGER) % 1000000000000001 = x:
--   the remainder gives the whole part back exactly when it lies within 1e15 either side
--   (SQLite's remainder keeps the sign of the dividend), and a whole part equals x only
--   when x is whole; null, text and blobs equal no number, as before. One cast and one
--   remainder of integers replace the two range comparisons (of an integer with a real,
--   which SQLite makes the slow way) and one of the three workings of the sum.
-- * The kind test asks for the range before the whole number, and names the most common
--   ranges first; both are tests of one value, so their order changes no result.
-- * The sign of the quantity: the kinds that take stock out are the even ones, so an odd
--   kind (new.lx & 1) books the quantity as it is and an even one books 0 minus it. The
--   two differ from -1 * x and 1 * x only in the sign of a zero, which the DECIMAL column
--   drops before excluded.sl is read, as it stores 0 as the integer 0.
-- * The cost kinds (1, 3, 11, 41, 111) among the kinds the trigger fires for are 3 and
--   those ending in 1 but 31: one remainder and two comparisons instead of five.
-- * A zero divisor of the average (abs(sl) + excluded.sl rounding to 0) needs an
--   excluded.sl of at most 0.001, so an incoming quantity of 1 or more skips that test:
--   the divisor is then at least 1.

DROP TRIGGER IF EXISTS ywdjmx_insert;

-- A new line books its quantity. The cost kinds average the stock by its absolute
-- quantity and value; when that divisor is 0 (a negative stock meeting an incoming line
-- of the same negative quantity) the line's price becomes the cost.
CREATE TRIGGER ywdjmx_insert AFTER INSERT ON ywdjmx FOR EACH ROW
WHEN (new.lx BETWEEN 1 AND 6 OR new.lx BETWEEN 41 AND 48 OR new.lx BETWEEN 31 AND 34 OR new.lx = 11
      OR new.lx = 111)
     AND new.lx = CAST(new.lx AS INTEGER)
BEGIN
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    VALUES (new.ckdm, new.spdm,
            CASE WHEN new.lx & 1
                 THEN CASE WHEN CAST(new.sl AS INTEGER) % 1000000000000001 = new.sl THEN new.sl
                           ELSE round(ifnull(new.sl, 0), 3) END
                 ELSE 0 - CASE WHEN CAST(new.sl AS INTEGER) % 1000000000000001 = new.sl THEN new.sl
                               ELSE round(ifnull(new.sl, 0), 3) END END,
            CASE WHEN new.lx = 41
                 THEN CASE WHEN CAST(new.cbdj AS INTEGER) % 1000000000000001 = new.cbdj THEN new.cbdj
                           ELSE round(ifnull(new.cbdj, 0), 4) END
                 ELSE CASE WHEN CAST(new.zkdj AS INTEGER) % 1000000000000001 = new.zkdj THEN new.zkdj
                           ELSE round(ifnull(new.zkdj, 0), 4) END END)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN CAST(sl + excluded.sl AS INTEGER) % 1000000000000001 = sl + excluded.sl THEN sl + excluded.sl
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN sl + excluded.sl BETWEEN -0.001 AND 0.001
                 AND CASE WHEN CAST(sl + excluded.sl AS INTEGER) % 1000000000000001 = sl + excluded.sl
                               THEN sl + excluded.sl
                          ELSE round(sl + excluded.sl, 3) END = 0 THEN 0
            WHEN NOT (new.lx % 10 = 1 AND new.lx <> 31 OR new.lx = 3) THEN cbdj
            WHEN excluded.sl < 1
                 AND abs(sl) + excluded.sl BETWEEN -0.001 AND 0.001
                 AND CASE WHEN CAST(abs(sl) + excluded.sl AS INTEGER) % 1000000000000001 = abs(sl) + excluded.sl
                               THEN abs(sl) + excluded.sl
                          ELSE round(abs(sl) + excluded.sl, 3) END = 0 THEN excluded.cbdj
            ELSE round((abs(sl * cbdj) + excluded.sl * excluded.cbdj) / CAST(abs(sl) + excluded.sl AS REAL), 4)
        END;
END;
