-- The rights of the page entries that alone open the product split and assembly, the cash
-- journal and the service records, carried by main-menu entries the bar does not show: the
-- first operator holds them as 090_seed.sql gives him every other main-menu item.
INSERT INTO qxb (dm, cdqx)
SELECT '管理员', r.item FROM (
    SELECT '成品拆分' AS item
    UNION ALL SELECT '成品组装' UNION ALL SELECT '现金流水帐' UNION ALL SELECT '外出服务记录'
) r
WHERE EXISTS (SELECT 1 FROM password WHERE xm = '管理员')
  AND NOT EXISTS (SELECT 1 FROM qxb q WHERE q.dm = '管理员' AND q.cdqx = r.item);
