-- The issued quantities with their category's and department's names, which the category
-- summary of the monthly material report sums by name.
CREATE VIEW v_ckd_cx AS
SELECT ylfl.flmc AS flmc, bmxx.bmmc AS bmmc, ckd.gsdm AS gsdm, ckd.rq AS rq, ckdmx.sl AS sl
  FROM ckd
  JOIN ckdmx ON ckdmx.ckdh = ckd.ckdh
  LEFT JOIN ylxx ON ylxx.yldm = ckdmx.yldm
  LEFT JOIN ylfl ON ylfl.fldm = ylxx.fldm
  LEFT JOIN bmxx ON bmxx.bmdm = ckd.bmdm;
