-- The monthly material report: the departments' report order and the work table its
-- procedure fills.
--
-- bmxx.tjxh places a department among the report's ten department columns (lowest first);
-- a department without one, or with 0, has no column. bmxx is rebuilt with the column, every
-- row kept.
--
-- t_ylkcbb holds the last run's rows, one per material; it has no run key, one operator
-- running the report at a time. Its flmc holds the category code (ylfl.fldm). The department
-- and amount columns are filled by the report window, never stored.

CREATE TABLE bmxx_rebuilt (
    bmdm CHAR(3) NOT NULL PRIMARY KEY,
    bmmc VARCHAR(20),
    gsdm CHAR(1),
    tjxh INTEGER
);
INSERT INTO bmxx_rebuilt (bmdm, bmmc, gsdm) SELECT bmdm, bmmc, gsdm FROM bmxx;
DROP TABLE bmxx;
ALTER TABLE bmxx_rebuilt RENAME TO bmxx;

CREATE TABLE t_ylkcbb (
    yldm    VARCHAR(10) NOT NULL PRIMARY KEY,
    ylmc    VARCHAR(30),
    jldw    VARCHAR(2),
    flmc    VARCHAR(15),
    qckc    DECIMAL(18, 3),
    bqsr    DECIMAL(18, 3),
    bqhy    DECIMAL(18, 3),
    qmjc    DECIMAL(18, 3),
    bqsrje  DECIMAL(18, 2),
    qckcje  DECIMAL(18, 2),
    bqhyje  DECIMAL(18, 2),
    qmjcje  DECIMAL(18, 2),
    bm1 VARCHAR(20), bm2 VARCHAR(20), bm3 VARCHAR(20), bm4 VARCHAR(20), bm5 VARCHAR(20),
    bm6 VARCHAR(20), bm7 VARCHAR(20), bm8 VARCHAR(20), bm9 VARCHAR(20), bm10 VARCHAR(20),
    hy1 DECIMAL(18, 3), hy2 DECIMAL(18, 3), hy3 DECIMAL(18, 3), hy4 DECIMAL(18, 3), hy5 DECIMAL(18, 3),
    hy6 DECIMAL(18, 3), hy7 DECIMAL(18, 3), hy8 DECIMAL(18, 3), hy9 DECIMAL(18, 3), hy10 DECIMAL(18, 3),
    hy1je DECIMAL(18, 2), hy2je DECIMAL(18, 2), hy3je DECIMAL(18, 2), hy4je DECIMAL(18, 2), hy5je DECIMAL(18, 2),
    hy6je DECIMAL(18, 2), hy7je DECIMAL(18, 2), hy8je DECIMAL(18, 2), hy9je DECIMAL(18, 2), hy10je DECIMAL(18, 2)
);
