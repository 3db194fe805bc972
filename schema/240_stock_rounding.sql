-- The stock triggers of 100_stock_kind_tests.sql made anew with fewer calls of round().
-- SQLite's own round(x, n) prints x as text and reads it back whenever n > 0, the dearest
-- step of a firing; the program's connection rounds x as an exact decimal instead. Both
-- give a whole number of up to 15 digits back as that number, as a real. So each
-- round(x, n) below is
--     CASE WHEN x BETWEEN -1e15 AND 1e15 AND x = CAST(x AS INTEGER) THEN CAST(x AS REAL)
--          ELSE round(x, n) END
-- which gives the same number for every x on either connection: such a whole number (an
-- integer, or a real without a fraction) as round does, every other value, null and text
-- included, through round itself. The one difference is the sign of a zero, which no
-- comparison sees and the columns store as the integer 0. The quantities and prices of a
-- shop are whole more often than not; the averages of the cost are rounded as before.
-- Every rule, and its comments, are those of 100_stock_kind_tests.sql.

DROP TRIGGER IF EXISTS ywdjmx_insert;
DROP TRIGGER IF EXISTS ywdjmx_del;
DROP TRIGGER IF EXISTS ywdjmx_update;

-- A new line books its quantity. The cost kinds average the stock by its absolute
-- quantity and value; when that divisor is 0 (a negative stock meeting an incoming line
-- of the same negative quantity) the line's price becomes the cost.
CREATE TRIGGER ywdjmx_insert AFTER INSERT ON ywdjmx FOR EACH ROW
WHEN new.lx = 1 OR new.lx = 111 OR new.lx = 3 OR new.lx = 11 OR new.lx = 41
     OR new.lx = 5 OR new.lx = 31 OR new.lx = 33 OR new.lx = 43 OR new.lx = 45 OR new.lx = 47
     OR new.lx = 2 OR new.lx = 4 OR new.lx = 6 OR new.lx = 32 OR new.lx = 34 OR new.lx = 42
     OR new.lx = 44 OR new.lx = 46 OR new.lx = 48
BEGIN
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT new.ckdm, new.spdm,
           CASE WHEN new.lx = 2 OR new.lx = 4 OR new.lx = 6 OR new.lx = 32 OR new.lx = 34
                     OR new.lx = 42 OR new.lx = 44 OR new.lx = 46 OR new.lx = 48
                THEN -1 ELSE 1 END
               * CASE WHEN new.sl BETWEEN -1e15 AND 1e15 AND new.sl = CAST(new.sl AS INTEGER)
                           THEN CAST(new.sl AS REAL)
                      ELSE round(ifnull(new.sl, 0), 3) END,
           CASE WHEN new.lx = 41
                THEN CASE WHEN new.cbdj BETWEEN -1e15 AND 1e15 AND new.cbdj = CAST(new.cbdj AS INTEGER)
                               THEN CAST(new.cbdj AS REAL)
                          ELSE round(ifnull(new.cbdj, 0), 4) END
                ELSE CASE WHEN new.zkdj BETWEEN -1e15 AND 1e15 AND new.zkdj = CAST(new.zkdj AS INTEGER)
                               THEN CAST(new.zkdj AS REAL)
                          ELSE round(ifnull(new.zkdj, 0), 4) END END
    WHERE true
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                           THEN CAST(sl + excluded.sl AS REAL)
                      ELSE round(sl + excluded.sl, 3) END = 0 THEN 0
            WHEN NOT (new.lx = 1 OR new.lx = 111 OR new.lx = 3 OR new.lx = 11 OR new.lx = 41) THEN cbdj
            WHEN CASE WHEN abs(sl) + excluded.sl BETWEEN -1e15 AND 1e15 AND abs(sl) + excluded.sl = CAST(abs(sl) + excluded.sl AS INTEGER)
                           THEN CAST(abs(sl) + excluded.sl AS REAL)
                      ELSE round(abs(sl) + excluded.sl, 3) END = 0 THEN excluded.cbdj
            ELSE round((abs(sl * cbdj) + excluded.sl * excluded.cbdj) / CAST(abs(sl) + excluded.sl AS REAL), 4)
        END;
END;

-- A removed line gives its quantity back. Only 1, 111, 3 and 11 take their value out of
-- the average again (signed, no absolute values); a sales return (41) is reversed by
-- quantity only. At a zero balance the cost kinds and sales reset the cost, the
-- quantity-only kinds keep it.
CREATE TRIGGER ywdjmx_del AFTER DELETE ON ywdjmx FOR EACH ROW
WHEN old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 41
     OR old.lx = 5 OR old.lx = 31 OR old.lx = 33 OR old.lx = 43 OR old.lx = 45 OR old.lx = 47
     OR old.lx = 2 OR old.lx = 4 OR old.lx = 6 OR old.lx = 32 OR old.lx = 34 OR old.lx = 42
     OR old.lx = 44 OR old.lx = 46 OR old.lx = 48
BEGIN
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT old.ckdm, old.spdm,
           CASE WHEN old.lx = 2 OR old.lx = 4 OR old.lx = 6 OR old.lx = 32 OR old.lx = 34
                     OR old.lx = 42 OR old.lx = 44 OR old.lx = 46 OR old.lx = 48
                THEN 1 ELSE -1 END
               * CASE WHEN old.sl BETWEEN -1e15 AND 1e15 AND old.sl = CAST(old.sl AS INTEGER)
                           THEN CAST(old.sl AS REAL)
                      ELSE round(ifnull(old.sl, 0), 3) END,
           CASE WHEN old.zkdj BETWEEN -1e15 AND 1e15 AND old.zkdj = CAST(old.zkdj AS INTEGER)
                     THEN CAST(old.zkdj AS REAL)
                ELSE round(ifnull(old.zkdj, 0), 4) END
    WHERE true
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                           THEN CAST(sl + excluded.sl AS REAL)
                      ELSE round(sl + excluded.sl, 3) END = 0 THEN
                CASE WHEN old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 2
                     THEN 0 ELSE cbdj END
            WHEN old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 THEN
                round((sl * cbdj + excluded.sl * excluded.cbdj) / CAST(sl + excluded.sl AS REAL), 4)
            ELSE cbdj
        END;
END;

-- A changed line: the old version is reversed on its own warehouse and product, then the
-- new version is booked on the new ones; the statements run in this order, so the booking
-- sees the reversal. Which rule applies depends on the old kind (for 43 and 44 on the pair):
--
--   old kind (new kind)              reverse old               book new (by the old kind's direction)
--   1, 111, 3, 11, or 43 (43)        -s_old, signed average    +s_new, signed average
--   41, 5                            -s_old, cost kept at 0 sl +s_new
--   2, 4, or 44 (44)                 +s_old, new row at cost 0 -s_new
--   42                               +s_old                    -s_new
--   43 (44) / 44 (43)                one step on the old row only: -s_new / +s_new, new row at cost 0
--   any other old kind, or 43/44     as a removed line         as a new line of its new kind
--   changed to another kind
--
-- An update that leaves kind, product, warehouse, quantity and price as they were (a note,
-- an amount, the line's cost) moves nothing: reversing and booking the same line again
-- would only round the average cost or lose it at a zero balance.
CREATE TRIGGER ywdjmx_update AFTER UPDATE ON ywdjmx FOR EACH ROW
WHEN old.lx IS NOT new.lx OR old.spdm IS NOT new.spdm OR old.ckdm IS NOT new.ckdm
     OR old.sl IS NOT new.sl OR old.zkdj IS NOT new.zkdj
BEGIN
    -- Reverse the old line (kinds with a rule of their own).
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT old.ckdm, old.spdm,
           CASE WHEN old.lx = 2 OR old.lx = 4 OR old.lx = 42 OR old.lx = 44 THEN 1 ELSE -1 END
               * CASE WHEN old.sl BETWEEN -1e15 AND 1e15 AND old.sl = CAST(old.sl AS INTEGER)
                           THEN CAST(old.sl AS REAL)
                      ELSE round(ifnull(old.sl, 0), 3) END,
           CASE WHEN old.lx = 2 OR old.lx = 4 OR old.lx = 44 THEN 0 ELSE CASE WHEN old.zkdj BETWEEN -1e15 AND 1e15 AND old.zkdj = CAST(old.zkdj AS INTEGER)
                                                                                   THEN CAST(old.zkdj AS REAL)
                                                                              ELSE round(ifnull(old.zkdj, 0), 4) END END
    WHERE old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 41 OR old.lx = 5
          OR old.lx = 2 OR old.lx = 4 OR old.lx = 42
          OR (old.lx IN (43, 44) AND new.lx IS old.lx)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                           THEN CAST(sl + excluded.sl AS REAL)
                      ELSE round(sl + excluded.sl, 3) END = 0 THEN
                CASE WHEN old.lx IN (41, 5) THEN cbdj ELSE 0 END
            WHEN old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 43 THEN
                round((sl * cbdj + excluded.sl * excluded.cbdj) / CAST(sl + excluded.sl AS REAL), 4)
            ELSE cbdj
        END;

    -- Book the new line by the rule of the old kind, whatever the new kind is.
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT new.ckdm, new.spdm,
           CASE WHEN old.lx = 2 OR old.lx = 4 OR old.lx = 42 OR old.lx = 44 THEN -1 ELSE 1 END
               * CASE WHEN new.sl BETWEEN -1e15 AND 1e15 AND new.sl = CAST(new.sl AS INTEGER)
                           THEN CAST(new.sl AS REAL)
                      ELSE round(ifnull(new.sl, 0), 3) END,
           CASE WHEN new.zkdj BETWEEN -1e15 AND 1e15 AND new.zkdj = CAST(new.zkdj AS INTEGER)
                     THEN CAST(new.zkdj AS REAL)
                ELSE round(ifnull(new.zkdj, 0), 4) END
    WHERE old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 41 OR old.lx = 5
          OR old.lx = 2 OR old.lx = 4 OR old.lx = 42
          OR (old.lx IN (43, 44) AND new.lx IS old.lx)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                           THEN CAST(sl + excluded.sl AS REAL)
                      ELSE round(sl + excluded.sl, 3) END = 0 THEN 0
            WHEN old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 43 THEN
                round((sl * cbdj + excluded.sl * excluded.cbdj) / CAST(sl + excluded.sl AS REAL), 4)
            ELSE cbdj
        END;

    -- A repair line turned into a material issue or back: the old row moves once, by the
    -- new quantity; the new product and warehouse are not touched.
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT old.ckdm, old.spdm,
           CASE WHEN old.lx = 43 THEN -1 ELSE 1 END * CASE WHEN new.sl BETWEEN -1e15 AND 1e15 AND new.sl = CAST(new.sl AS INTEGER)
                                                                THEN CAST(new.sl AS REAL)
                                                           ELSE round(ifnull(new.sl, 0), 3) END,
           0
    WHERE (old.lx = 43 AND new.lx IS 44) OR (old.lx = 44 AND new.lx IS 43)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                                   THEN CAST(sl + excluded.sl AS REAL)
                              ELSE round(sl + excluded.sl, 3) END = 0 THEN 0 ELSE cbdj END;

    -- No rule of its own: reverse the old line as ywdjmx_del does (all these kinds move the
    -- quantity only and keep the cost) ...
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT old.ckdm, old.spdm,
           CASE WHEN old.lx = 6 OR old.lx = 32 OR old.lx = 34 OR old.lx = 44 OR old.lx = 46 OR old.lx = 48
                THEN 1 ELSE -1 END
               * CASE WHEN old.sl BETWEEN -1e15 AND 1e15 AND old.sl = CAST(old.sl AS INTEGER)
                           THEN CAST(old.sl AS REAL)
                      ELSE round(ifnull(old.sl, 0), 3) END,
           CASE WHEN old.zkdj BETWEEN -1e15 AND 1e15 AND old.zkdj = CAST(old.zkdj AS INTEGER)
                     THEN CAST(old.zkdj AS REAL)
                ELSE round(ifnull(old.zkdj, 0), 4) END
    WHERE old.lx = 6 OR old.lx = 31 OR old.lx = 32 OR old.lx = 33 OR old.lx = 34
          OR old.lx = 45 OR old.lx = 46 OR old.lx = 47 OR old.lx = 48
          OR (old.lx IN (43, 44) AND (new.lx IN (43, 44)) IS NOT TRUE)
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END;

    -- ... and book the new one as ywdjmx_insert does. This also books a line whose old kind
    -- moved no stock (a quotation line turned into a sale), so that removing it later
    -- gives back only what it took.
    INSERT INTO spkc (ckdm, spdm, sl, cbdj)
    SELECT new.ckdm, new.spdm,
           CASE WHEN new.lx = 2 OR new.lx = 4 OR new.lx = 6 OR new.lx = 32 OR new.lx = 34
                     OR new.lx = 42 OR new.lx = 44 OR new.lx = 46 OR new.lx = 48
                THEN -1 ELSE 1 END
               * CASE WHEN new.sl BETWEEN -1e15 AND 1e15 AND new.sl = CAST(new.sl AS INTEGER)
                           THEN CAST(new.sl AS REAL)
                      ELSE round(ifnull(new.sl, 0), 3) END,
           CASE WHEN new.lx = 41
                THEN CASE WHEN new.cbdj BETWEEN -1e15 AND 1e15 AND new.cbdj = CAST(new.cbdj AS INTEGER)
                               THEN CAST(new.cbdj AS REAL)
                          ELSE round(ifnull(new.cbdj, 0), 4) END
                ELSE CASE WHEN new.zkdj BETWEEN -1e15 AND 1e15 AND new.zkdj = CAST(new.zkdj AS INTEGER)
                               THEN CAST(new.zkdj AS REAL)
                          ELSE round(ifnull(new.zkdj, 0), 4) END END
    WHERE (new.lx = 1 OR new.lx = 111 OR new.lx = 3 OR new.lx = 11 OR new.lx = 41
           OR new.lx = 5 OR new.lx = 31 OR new.lx = 33 OR new.lx = 43 OR new.lx = 45 OR new.lx = 47
           OR new.lx = 2 OR new.lx = 4 OR new.lx = 6 OR new.lx = 32 OR new.lx = 34 OR new.lx = 42
           OR new.lx = 44 OR new.lx = 46 OR new.lx = 48)
          AND (old.lx = 1 OR old.lx = 111 OR old.lx = 3 OR old.lx = 11 OR old.lx = 41 OR old.lx = 5
               OR old.lx = 2 OR old.lx = 4 OR old.lx = 42
               OR (old.lx IN (43, 44) AND new.lx IN (43, 44))) IS NOT TRUE
    ON CONFLICT (ckdm, spdm) DO UPDATE SET
        sl = CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                       THEN CAST(sl + excluded.sl AS REAL)
                  ELSE round(sl + excluded.sl, 3) END,
        cbdj = CASE
            WHEN CASE WHEN sl + excluded.sl BETWEEN -1e15 AND 1e15 AND sl + excluded.sl = CAST(sl + excluded.sl AS INTEGER)
                           THEN CAST(sl + excluded.sl AS REAL)
                      ELSE round(sl + excluded.sl, 3) END = 0 THEN 0
            WHEN NOT (new.lx = 1 OR new.lx = 111 OR new.lx = 3 OR new.lx = 11 OR new.lx = 41) THEN cbdj
            WHEN CASE WHEN abs(sl) + excluded.sl BETWEEN -1e15 AND 1e15 AND abs(sl) + excluded.sl = CAST(abs(sl) + excluded.sl AS INTEGER)
                           THEN CAST(abs(sl) + excluded.sl AS REAL)
                      ELSE round(abs(sl) + excluded.sl, 3) END = 0 THEN excluded.cbdj
            ELSE round((abs(sl * cbdj) + excluded.sl * excluded.cbdj) / CAST(abs(sl) + excluded.sl AS REAL), 4)
        END;
END;

