-- The monthly material report sums each material's issues (and the category summary each
-- category's) of one business month by department, comparing the issue's day as
-- replace(substr(rq, 1, 10), '-', '.') with the month's bounds "yyyy.mm.dd". The indexes
-- below hold that very expression, so SQLite reads a month's issue notes of the company
-- (and of the department, where the sum names its code) as a range, whatever form a stored
-- date has, and finds a note's lines of the material without reading the notes of every
-- month. The trailing columns let each index answer the sums without the table's rows.
CREATE INDEX ckd_bmdm_day ON ckd (bmdm, gsdm, replace(substr(rq, 1, 10), '-', '.'), ckdh, rq);
CREATE INDEX ckd_day ON ckd (gsdm, replace(substr(rq, 1, 10), '-', '.'), bmdm, ckdh, rq);
CREATE INDEX ckdmx_ckdh_yldm ON ckdmx (ckdh, yldm, sl);
