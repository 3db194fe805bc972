-- A cash row that records no amount received (a purchase receipt's payment row leaves skje
-- unwritten) reads as 0 received, as those rows read while they stored it: the views, lists
-- and totals of the cash journal give the figures they gave.
DROP VIEW v_xjdj;

CREATE VIEW v_xjdj AS
SELECT xjdj.id AS id,
       xjdj.rq AS rq,
       xjdj.djhm AS djhm,
       xjdj.jsr AS jsr,
       xjdj.orderno AS orderno,
       coalesce(xjdj.skje, 0) AS skje,
       xjdj.zh AS zh,
       xjdj.fkje AS fkje,
       xjdj.bz AS bz,
       xjdj.zy AS zy,
       xjdj.lx AS lx,
       xjdj.kmdm AS kmdm,
       xjdj.xjdjhm AS xjdjhm,
       partner.unit AS unit,
       xjdj.wb1 AS wb1,
       xjdj.wb2 AS wb2
FROM xjdj
LEFT JOIN yhda AS partner ON partner.orderno = xjdj.orderno;
