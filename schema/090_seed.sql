-- The rows a new installation ships.

-- The system partner, holding the schema version this schema is at, and the walk-in
-- customer. The frame's start-up would insert both when missing, but the version must
-- be here, or the first start would run the upgrade on a database that needs none.
INSERT INTO yhda (orderno, unit, khxz, bz) VALUES ('zzsys', '默认', '客户', 'V8.M.4');
INSERT INTO yhda (orderno, unit, khxz) VALUES ('零售', '零售', '客户');

-- The one company row, empty: the company window only updates it, and the frame opens
-- that window while the name is empty.
INSERT INTO dwxx (dwmc, gsdm) VALUES ('', '');

-- The main warehouse: new document lines start with "01", and the line views join the
-- line's warehouse, so lines without this row would be missing from every report.
INSERT INTO ckxx (ckdm, ckmc) VALUES ('01', '主仓库');

-- The first operator: may modify and delete, holds the right to every main-menu item and
-- logs in with the empty password until one is set in the password window.
INSERT INTO password (xm, mc, password, qxsz) VALUES ('管理员', '系统管理员', '', '1');

INSERT INTO qxb (dm, cdqx)
SELECT '管理员', item FROM (
    SELECT '基础信息' AS item
    UNION ALL SELECT '往来单位信息' UNION ALL SELECT '员工信息' UNION ALL SELECT '部门信息'
    UNION ALL SELECT '商品类别' UNION ALL SELECT '商品信息' UNION ALL SELECT '仓库信息'
    UNION ALL SELECT '银行帐户' UNION ALL SELECT '费用科目' UNION ALL SELECT '其它信息'
    UNION ALL SELECT '初始化管理'
    UNION ALL SELECT '期初商品库存' UNION ALL SELECT '期初应收应付款' UNION ALL SELECT '期初银行帐户金额'
    UNION ALL SELECT '进货管理'
    UNION ALL SELECT '经营历程' UNION ALL SELECT '进货单' UNION ALL SELECT '进货退货'
    UNION ALL SELECT '进货调价' UNION ALL SELECT '付款单' UNION ALL SELECT '商品库存'
    UNION ALL SELECT '进货查询' UNION ALL SELECT '进货调价查询' UNION ALL SELECT '付款查询'
    UNION ALL SELECT '串号查询' UNION ALL SELECT '进货日报' UNION ALL SELECT '客户对帐单'
    UNION ALL SELECT '应收应付款报表' UNION ALL SELECT '进货商品统计表'
    UNION ALL SELECT '销售管理'
    UNION ALL SELECT '销售录入' UNION ALL SELECT '销售退货' UNION ALL SELECT '到期单据提醒'
    UNION ALL SELECT '报价单' UNION ALL SELECT '收款录入' UNION ALL SELECT '销售换机'
    UNION ALL SELECT '销售换机查询' UNION ALL SELECT '销售查询' UNION ALL SELECT '收款查询'
    UNION ALL SELECT '销售日报' UNION ALL SELECT '销货清单' UNION ALL SELECT '销售资金日报'
    UNION ALL SELECT '销售利润' UNION ALL SELECT '业务员业绩' UNION ALL SELECT '销售对帐单'
    UNION ALL SELECT '应收应付报表' UNION ALL SELECT '库存查询' UNION ALL SELECT '销售商品统计表'
    UNION ALL SELECT '库存收发明细帐' UNION ALL SELECT '销售排行'
    UNION ALL SELECT '维修管理'
    UNION ALL SELECT '维修业务录入' UNION ALL SELECT '维修业务查询'
    UNION ALL SELECT '库存管理'
    UNION ALL SELECT '仓库调拨' UNION ALL SELECT '库存盘点' UNION ALL SELECT '仓库调拨查询'
    UNION ALL SELECT '库存盘点查询' UNION ALL SELECT '材料领用' UNION ALL SELECT '其它入库'
    UNION ALL SELECT '材料领用查询' UNION ALL SELECT '其它入库查询' UNION ALL SELECT '商品库存数量查询'
    UNION ALL SELECT '库存明细帐查询' UNION ALL SELECT '收发存报表' UNION ALL SELECT '库存报警'
    UNION ALL SELECT '现金管理'
    UNION ALL SELECT '收款单' UNION ALL SELECT '付款单录入' UNION ALL SELECT '其它费用支出'
    UNION ALL SELECT '其它收入' UNION ALL SELECT '资金往来查询' UNION ALL SELECT '帐户资金报表'
    UNION ALL SELECT '客户对帐单0' UNION ALL SELECT '应收应付报表0'
    UNION ALL SELECT '系统设置'
    UNION ALL SELECT '公司信息' UNION ALL SELECT '系统日志' UNION ALL SELECT '数据备份'
    UNION ALL SELECT '权限设置' UNION ALL SELECT '数据初始化' UNION ALL SELECT '帮助'
    UNION ALL SELECT '在线客服' UNION ALL SELECT '加入qq群' UNION ALL SELECT '官方网站'
    UNION ALL SELECT '淘宝购买' UNION ALL SELECT '关于' UNION ALL SELECT '退出'
);
