"""Row builders of the service facilities: reception desks, changing room, canteen, shops, vending, market."""
import balance as B
from text import T

C = B.CHAPTERS


def line_group(k, base, time, unlock, star):
    n = B.SERVICE_STEP
    return {
        f"BasicCost{k}": base, f"Increase{k}": max(1, round(base * 0.45 * n)), f"IncreaseRate{k}": round(0.12 * n, 3),
        f"ServerTime{k}": time, f"ReduceTime{k}": round(time / 70 * n, 3), f"UnLockCost{k}": unlock,
        f"UnlockNeedStar{k}": star, f"Stage1NeedStar{k}": star + 5, f"Stage2NeedStar{k}": star + 15,
        f"Stage3NeedStar{k}": star + 30,
    }


def desk_tables(c):
    p = C[c]
    sc = p["scale"]
    basic, upgrade = [], []
    for d in range(1, p["desks"] + 1):
        basic.append(dict(CashCheckID=d, CashCheckNameID=[], DescID=[], MaxLev=50 // B.SERVICE_STEP,
                          LimitTime=1.0, UnlockAddStar=2, CashCheckCategorynameID=T(f"c{c}.desk{d}")))
        row = dict(CashCheckID=d)
        f = 1.8 ** (d - 1)
        for k in range(1, 6):
            base = round(sc * 15 * f * 2.2 ** (k - 1))
            unlock = 0 if k == 1 else round(sc * 500 * f * 3.0 ** (k - 2))
            row.update(line_group(k, base, 4.0 if d == 1 else 5.0, unlock, 0 if k == 1 else 6 * (k - 1)))
        upgrade.append(row)
    return dict(CashCheckBasic=basic, CashCheckUpgrade=upgrade)


def locker_tables(c):
    sc = C[c]["scale"]
    basic = [dict(ChangeClothID=1, ChangeClothNameID=T("locker.name"), DescID=T("locker.desc"), MaxLev=40 // B.SERVICE_STEP,
                  LimitTime=1.0, UnlockAddStar=2)]
    row = dict(ChangeClothID=1)
    for k in range(1, 4):
        base = round(sc * 12 * 2.2 ** (k - 1))
        row.update(line_group(k, base, 5.0, 0 if k == 1 else round(sc * 400 * 3.0 ** (k - 2)),
                              0 if k == 1 else 5 * (k - 1)))
    return dict(ChangeClothBasic=basic, ChangeClothUpgrade=[row])


def canteen_tables(c):
    sc = C[c]["scale"]
    foods = [1000 + k for k in range(1, 11)]
    # Chapter 3's panel has six seat cells: one small desk per unit.
    base = [dict(ID=1, CanTingName="canteen", Desc="canteen", Preconditio=6, BuildGold=sc * 800,
                 MaxSeatCount=6 if c == 3 else 8,
                 LimitSleepTime=6.0, PropsId=foods, UnlockAddStar=5, UnlockFoodAddStar=1, UnlockSitAddStar=1,
                 UpTimeAddStar=2, AddCashCheckRevenue=0)]
    seat = [dict(LiveRoomID=1, UnlockSeatCost=[0] + [round(sc * 300 * 1.7 ** k) for k in range(1, 8)])]
    n = B.SERVICE_STEP
    service = [dict(CanTingID=1, BasicCost=sc * 100, Increase=sc * 50 * n, IncreaseRate=0.2 * n, ServerTime1=16.0,
                    ReduceTime1=0.4 * n)]
    props, data = [], []
    for k, pid in enumerate(foods, 1):
        props.append(dict(PropId=pid, MaxLevel=10, UnlockCost=round(sc * 250 * 1.9 ** (k - 1))))
        for lv in range(1, 11):
            data.append(dict(
                PropId=pid, level=lv, PropName=T(f"c{c}.food{k}"), PropDesc=T("food.desc"),
                Income=max(1, round(sc * 3 * 1.5 ** (k - 1) * (1 + 0.35 * (lv - 1)))),
                UpGold=round(sc * 160 * 1.9 ** (k - 1) * 1.45 ** (lv - 1)), Icon=f"food_{c}_{k}",
                Prefeb=f"Food_{k}", UnlockNeedStar=0 if k == 1 else 3 * k, UpgradeNeedStar=0 if lv < 5 else 2 * k,
            ))
    return dict(CanTingBase=base, CanTingSeat=seat, CanTingServiceData=service, CanTingProps=props,
                CanTingPropsData=data)


def _goods_rows(c, pid, name, icon, k, lv_max, f, study):
    sc = C[c]["scale"]
    rows = []
    for lv in range(1, lv_max + 1):
        rows.append(dict(
            PropId=pid, level=lv, PropName=T(name), PropDesc=T("good.desc"),
            Income=max(1, round(sc * 4 * f * 1.55 ** (k - 1) * (1 + 0.4 * (lv - 1)))),
            UpGold=round(sc * 200 * f * 1.9 ** (k - 1) * 1.45 ** (lv - 1)), Icon=icon, Prefeb=icon,
            StudyProb=study, UnlockNeedStar=0 if k == 1 else 4 * k, UpgradeNeedStar=0 if lv < 6 else 3 * k,
        ))
    return rows


def shop_tables(c):
    p = C[c]
    sc = p["scale"]
    shops, build, props, data, service = [], [], [], [], []
    needs = {1: ([10006], [0]), 2: ([10007, 10008], [0, 0]), 3: ([10006], [5]), 4: ([10005], [0]), 5: ([10009], [0])}
    for t in range(1, 6):
        f = 2.0 ** (t - 1)
        goods = [t * 100 + g for g in range(1, 11)]
        nid, nlv = needs[t]
        shops.append(dict(
            ID=t, ShopName=T(f"shop{t}"), BeiZhu=f"shop type {t}", Desc=T(f"shop{t}.desc"),
            ShopAbName=f"Shop_{t}", NeedMagicianID=nid, NeedMagicianLevel=nlv, Preconditio=10 * t,
            BuildGold=0 if (t == 1 and c == 2) else round(sc * 1500 * f), ShopIcin=f"shop_{t}", PropsId=goods,
            BuildAddStar=5, UnlockGodAddStar=1, AddCashCheckRevenue=0,
        ))
        n = B.SERVICE_STEP
        service.append(dict(
            ShopId=t, ClerkUpGold=round(sc * 120 * f), ClerkUpAddGold=round(sc * 60 * f * n), ClerkUpUpAddFactor=0.2 * n,
            CutOffBaseTime=6, CutOffTimeUp=0.12 * n, MaxClerkLv=30 // n, ServiceUpBaseGold=round(sc * 100 * f),
            ServiceUpAddGold=round(sc * 50 * f * n), ServiceUpAddFactor=0.2 * n, ServiceBaseTime=8,
            ServiceAddTime=0.15 * n, MaxServiceLevel=30 // n,
        ))
        for k, pid in enumerate(goods, 1):
            props.append(dict(PropId=pid, MaxLevel=10, UnlockGold=round(sc * 300 * f * 1.9 ** (k - 1))))
            data += _goods_rows(c, pid, f"shop{t}.good{k}", f"good_{t}_{k}", k, 10, f, 0.5)
    for s in range(1, p["shops"] + 1):
        build.append(dict(ShopBuildID=s, NeedSchoolStar=0 if s == 1 else 10 + 15 * (s - 1)))
    return dict(Shops=shops, ShopBuild=build, ShopProps=props, ShopPropsData=data, ShopServiceData=service)


def spec_shop_tables(c):
    sc = C[c]["scale"]
    goods = list(range(1, 11))
    shops = [dict(ID=1, ShopName=T("spec.name"), BeiZhu="special shop", Desc=T("spec.desc"), ShopAbName="SpecShop_1",
                  NeedMagicianID=[], NeedMagicianLevel=[], Preconditio=40, BuildGold=sc * 6000, ShopIcin="specshop",
                  PropsId=goods, BuildAddStar=6, UnlockGodAddStar=2, AddCashCheckRevenue=0)]
    build = [dict(ShopBuildID=1, NeedSchoolStar=40)]
    props, data = [], []
    for k, pid in enumerate(goods, 1):
        props.append(dict(PropId=pid, MaxLevel=10, UnlockGold=round(sc * 900 * 2.0 ** (k - 1))))
        data += _goods_rows(c, pid, f"spec.good{k}", f"spec_{k}", k, 10, 6.0, 0.0)
    n = B.SERVICE_STEP
    service = [dict(ShopId=1, ClerkUpGold=sc * 400, ClerkUpAddGold=sc * 200 * n, ClerkUpUpAddFactor=0.2 * n, CutOffBaseTime=7,
                    CutOffTimeUp=0.15 * n, MaxClerkLv=30 // n, ServiceUpBaseGold=sc * 350, ServiceUpAddGold=sc * 180 * n,
                    ServiceUpAddFactor=0.2 * n, ServiceBaseTime=9, ServiceAddTime=0.18 * n, MaxServiceLevel=30 // n)]
    return dict(SpecShops=shops, SpecShopBuild=build, SpecShopProps=props, SpecShopPropsData=data,
                SpecShopServiceData=service)


def vending_tables(c):
    sc = C[c]["scale"]
    goods = [1000 + k for k in range(1, 11)]
    machine = [dict(ID=1, ShopName=T("vending.name"), BeiZhu="vending machine", Desc=T("vending.desc"),
                    ShopIcin="vending", BuildNeedAStar=0, UpgradeNeedJewel=B.vending_expand_jewels(c), UnlockPropAddStar=1, UpAddStar=0,
                    PropsId=goods)]
    unlock, data = [], []
    for k, pid in enumerate(goods, 1):
        unlock.append(dict(PropId=pid, MaxLevel=10, UnlockGold=0 if k == 1 else round(sc * 200 * 1.9 ** (k - 1)),
                           UnlockNeedStar=0 if k == 1 else 3 * k))
        for lv in range(1, 11):
            data.append(dict(
                PropId=pid, level=lv, PropName=T(f"vend{k}"), PropDesc=T("vend.desc"),
                Income=max(1, round(sc * 6 * 1.5 ** (k - 1) * (1 + 0.4 * (lv - 1)))),
                UpGold=round(sc * 120 * 1.85 ** (k - 1) * 1.45 ** (lv - 1)), Icon=f"vend_{k}",
                UpgradeNeedStar=0 if lv < 6 else 2 * k,
            ))
    return dict(VendingMachine=machine, VendingPropsUnlock=unlock, VendingPropsLevelData=data)


def market_table():
    # (grade, weight, free, certain, kind, count, expend, price per chapter, stars band)
    spec = [
        (1, 10, 1, 0, 1, [5.0], 1, [0, 0, 0, 0], [0, 99999]),
        (1, 10, 1, 0, 4, [20.0], 2, [0, 0, 0, 0], [0, 99999]),
        (2, 8, 1, 0, 2, [5.0], 2, [0, 0, 0, 0], [0, 99999]),
        (2, 20, 0, 1, 2, [30.0], 1, [60, 60, 60, 60], [0, 99999]),
        (3, 10, 0, 1, 5, [3.0], 2, [40, 40, 40, 40], [0, 99999]),
        (1, 30, 0, 0, 1, [30.0], 2, [10, 10, 10, 10], [0, 99999]),
        (1, 30, 0, 0, 4, [60.0], 1, [20, 20, 20, 20], [0, 99999]),
        (2, 20, 0, 0, 3, [50.0], 1, [25, 25, 25, 25], [0, 99999]),
        (2, 20, 0, 0, 5, [2.0], 2, [30, 30, 30, 30], [20, 99999]),
        (3, 15, 0, 0, 3, [200.0], 2, [60, 60, 60, 60], [40, 99999]),
        (3, 10, 0, 0, 6, [3.0, 2.0], 2, [80, 80, 80, 80], [60, 99999]),
        (3, 10, 0, 0, 7, [3.0, 2.0], 2, [80, 80, 80, 80], [60, 99999]),
        (4, 5, 0, 0, 6, [15.0, 3.0], 2, [200, 200, 200, 200], [200, 99999]),
        (4, 5, 0, 0, 7, [15.0, 3.0], 2, [200, 200, 200, 200], [200, 99999]),
        (2, 25, 0, 0, 1, [60.0], 3, [30, 30, 30, 30], [0, 99999]),
        (2, 25, 0, 0, 2, [20.0], 4, [80, 80, 80, 80], [0, 99999]),
    ]
    rows = []
    for i, (grade, w, free, cert, kind, count, expend, price, band) in enumerate(spec, 1):
        rows.append(dict(ID=i, NeedStar=band, Grade=grade, Weight=w, FreeProp=free, certain=cert, propId=kind,
                         beizhu=f"market goods {i}", count=count, Expend=expend, ExpendCount=[float(x) for x in price]))
    return dict(IllicitMarket=rows)
