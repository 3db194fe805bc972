-- The cement quota ledger: the code that stands for each cement grade, and the work table
-- its procedure fills.
--
-- sndm holds one row per grade; the ledger passes the codes of its first three rows, in the
-- order the table returns them, as the codes of 32.5, 42.5 and 52.5. No window adds or
-- deletes its rows: the three grades are put here, their codes left for the operator.
--
-- t_snzb holds the last run's rows, one per builder and project of the contracts; it has no
-- run key, one operator running the ledger at a time. yj… is the cement the period's
-- concrete settles at its grade's quota, jiao… the cement delivered in it; hyj… and hjiao…
-- the same from the first record up to the period's end.

CREATE TABLE sndm (
    snmc VARCHAR(10) NOT NULL PRIMARY KEY,
    sndm VARCHAR(10)
);

INSERT INTO sndm (snmc, sndm) VALUES ('32.5', ''), ('42.5', ''), ('52.5', '');

CREATE TABLE t_snzb (
    dzf      VARCHAR(50),
    dwname   VARCHAR(50),
    yj325    DECIMAL(18, 3),
    yj425    DECIMAL(18, 3),
    yj525    DECIMAL(18, 3),
    jiao325  DECIMAL(18, 3),
    jiao425  DECIMAL(18, 3),
    jiao525  DECIMAL(18, 3),
    hyj325   DECIMAL(18, 3),
    hyj425   DECIMAL(18, 3),
    hyj525   DECIMAL(18, 3),
    hjiao325 DECIMAL(18, 3),
    hjiao425 DECIMAL(18, 3),
    hjiao525 DECIMAL(18, 3)
);
