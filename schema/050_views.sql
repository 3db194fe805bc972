-- Views over document lines for the queries and reports. The schema upgrade replaces
-- every statement of this file (dropping the views and their triggers first), so the file
-- holds only views and their triggers.

-- Category names by category code: lb is the major category code followed by the minor
-- one (as v_ywdj.splb), mc the major category's name followed by the minor one's, as the
-- category trees show them. The minor categories are not kept unique by (spdl, lbdm); the
-- first row of a pair names it, so a line never appears twice in v_cx_ywdj.
CREATE VIEW v_mc AS
SELECT spxl.spdl || spxl.lbdm AS lb,
       ifnull(spdl.lbmc, '') || ifnull(spxl.lbmc, '') AS mc
FROM spxl
JOIN spdl ON spdl.lbdm = spxl.spdl
WHERE spxl.id = (SELECT min(same.id) FROM spxl AS same
                 WHERE same.spdl = spxl.spdl AND same.lbdm = spxl.lbdm);

-- One row per document line that has its header, its warehouse (the line's own), its
-- product and the product's maker; the document's partner may be missing. Returns
-- (line kinds 41 and 42) carry negated quantities and amounts, so sums count a sales
-- return as a negative sale and a purchase return as a negative purchase. No table holds
-- fq, wb4, wb5 or wb6, which nothing reads; the view gives them as null so that its
-- columns stay the ones the readers name.
CREATE VIEW v_ywdj AS
SELECT ckxx.ckmc AS CKMC,
       spxx.spmc AS spmc,
       spxx.xh AS xh,
       ywdj.djhm AS djhm,
       ywdj.rq AS rq,
       ywdj.orderno AS orderno,
       ywdj.jsr AS jsr,
       ywdjmx.ckdm AS ckdm,
       ywdj.bz AS bz,
       ywdj.zy AS zy,
       ywdjmx.lx AS lx,
       ywdjmx.spdm AS spdm,
       CASE WHEN ywdjmx.lx IN (41, 42) THEN 0 - ywdjmx.sl ELSE ywdjmx.sl END AS sl,
       ywdjmx.dj AS dj,
       ywdjmx.zk AS zk,
       ywdjmx.zkdj AS zkdj,
       ywdjmx.qtje AS qtje,
       CASE WHEN ywdjmx.lx IN (41, 42) THEN 0 - ywdjmx.ysje ELSE ywdjmx.ysje END AS ysje,
       CASE WHEN ywdjmx.lx IN (41, 42) THEN 0 - ywdjmx.yfje ELSE ywdjmx.yfje END AS yfje,
       ywdjmx.bz AS ywdjbz,
       ywdjmx.cbdj AS cbdj,
       ywdjmx.id AS id,
       ywdj.qk AS qk,
       ywdj.qx AS qx,
       NULL AS fq,
       ywdj.kpqk AS kpqk,
       spxx.cd AS cd,
       spxx.spdl AS spdl,
       spxx.spxl AS spxl,
       spxx.spdl || spxx.spxl AS splb,
       ywdj.yk AS yk,
       ywdj.je AS je,
       ywdj.ph AS ph,
       spxx.dw AS dw,
       partner.khxz AS khxz,
       partner.unit AS unit,
       partner.deputy AS deputy,
       partner.address AS address,
       partner.dqdm AS dqdm,
       partner.hydm AS hydm,
       partner.lbdm AS lbdm,
       maker.unit AS sccj,
       ywdjmx.wb1 AS sjch,
       ywdj.wb1 AS wxkh,
       ywdj.wb2 AS fxcj,
       ywdj.wb3 AS ywlx,
       ywdjmx.je1 AS wxje,
       ywdjmx.wb2 AS wb2,
       ywdjmx.wb3 AS wb3,
       NULL AS wb4,
       NULL AS wb5,
       NULL AS wb6,
       ywdj.wb1 AS dycgd,
       spxx.gg AS gg,
       ywdjmx.je1 AS je1,
       ywdjmx.je2 AS je2
FROM ywdjmx
JOIN ywdj ON ywdj.djhm = ywdjmx.djhm
JOIN ckxx ON ckxx.ckdm = ywdjmx.ckdm
JOIN spxx ON spxx.spdm = ywdjmx.spdm
JOIN yhda AS maker ON maker.orderno = spxx.orderno
LEFT JOIN yhda AS partner ON partner.orderno = ywdj.orderno;

-- The sales profit report saves edited line costs through the view; the cost goes to
-- the line itself, whose update trigger then runs as for any change of a line. Any other
-- column of the view stays read-only.
CREATE TRIGGER v_ywdj_cbdj INSTEAD OF UPDATE OF cbdj ON v_ywdj FOR EACH ROW
BEGIN
    UPDATE ywdjmx SET cbdj = new.cbdj WHERE id = old.id;
END;

-- v_ywdj with the names of the product's categories and of the partner's region,
-- industry and category, for the query windows. A line whose product has no major
-- category row is left out; a missing name only leaves its column null.
CREATE VIEW v_cx_ywdj AS
SELECT line.CKMC, line.spmc, line.xh, line.djhm, line.rq, line.orderno, line.jsr,
       line.ckdm, line.bz, line.zy, line.lx, line.spdm, line.sl, line.dj, line.zk,
       line.zkdj, line.qtje, line.ysje, line.yfje, line.ywdjbz, line.cbdj, line.id,
       line.qk, line.qx, line.fq, line.kpqk, line.cd, line.spdl, line.spxl, line.splb,
       line.yk, line.je, line.ph, line.dw, line.khxz, line.unit, line.deputy,
       line.address, line.dqdm, line.hydm, line.lbdm, line.sccj,
       v_mc.mc AS splbmc,
       region.dqmc AS dqmcmc,
       industry.hymc AS hymcmc,
       category.lbmc AS khlbmc,
       spdl.lbmc AS spdlmc,
       line.sjch, line.wxkh, line.fxcj, line.ywlx, line.wxje,
       line.wb2, line.wb3, line.wb4, line.wb5, line.wb6,
       line.gg, line.dycgd, line.je1, line.je2
FROM v_ywdj AS line
JOIN spdl ON spdl.lbdm = line.spdl
LEFT JOIN khlb AS category ON category.lbdm = line.lbdm
LEFT JOIN hydm AS industry ON industry.hydm = line.hydm
LEFT JOIN dqdm AS region ON region.dqdm = line.dqdm
LEFT JOIN v_mc ON v_mc.lb = line.splb;
