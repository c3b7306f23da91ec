// The key catalogue of the program's image pool: the grids the main window
// registers, in order (the art in res/imgpool/ follows these positions).
#include "toolbar/imgpool/ImgPoolCatalogue.h"

namespace nv {

// kScreenCell: a cell of round(16 x screen scale) pixels.
const ImgPoolGrid kImgPoolGrids[kImgPoolGridCount] = {
    {L"chkboxon,chkboxoff,chkboxon-,chkboxoff-", 0, 0, 13, 13, 135, kSrcBlit, false, 0},
    {L"xtabh,xtabp,xtab0", 100, 0, 12, 12, 136, kSrcBlit, false, 0},
    {L"ovPlus,ovMinus,ovPlusM,ovMinusM", 0, 13, 9, 9, 135, kSrcBlit, false, 0},
    {L"ovUnavail,ovFav,ovDefTab*,ovVF,ovOpenRun*,ovOpenWith*", 36, 13, 9, 9, 135, kSrcBlitMasked, false, 0},
    {L"barb1,barb2,barb3,barb4,barb5,barb6", 0, 0, kScreenCell, kScreenCell, 0, kSrcDrawn, false, 0},
    {L"N,C,D,R,M,B", 0, 38, 16, 16, 96, kSrcBlitMasked, false, 0},
    {L"N-,C-,D-,R-,M-,B-", 0, 54, 16, 16, 96, kSrcBlitMasked, false, 0},
    {L"ovPlusL,ovMinusL,ovPlusML,ovMinusML", 64, 70, 14, 14, 120, kSrcBlit, false, 0},
    {
     L"back,fore,back-,fore-,up,cut,copy,paste,del,home,"
     L"home-,refresh,newtab,locktab,closetab,hightree,panelmax,hidenav,panellast,panelshow,"
     L"treeshow,stop,dosbox,tablist,backtab,foretab,favs,favs-,favfiles,favfiles-,"
     L"syncscroll,lstmgmt,nuke,cat,showfolders,cofi,find,infowood,newfolder,newfile,"
     L"infoblue,sort,moveto,copyto,backupto,cbx,hotlist,lasttarget,drives,clip,"
     L"cks,fvsp,fvs,fvsd,refreshsus,refreshsus-,autorefresh,copypath,mru,shellprops,"
     L"viewthumbs,viewlist,views,myco,browsenetwork,udc,spot,showhidden,showsystem,hideos,"
     L"openwith,openwith-,openwithoff,goprev,go,steps,stepsp,savedirty,savesett,exitnosave,"
     L"labels,labelsdark,findlabel,findlabeldark,wipe,bfop,queue,queue-,queuepaused,cucopy,"
     L"netmap,netunmap,dpmoveto,dpcopyto,tagsadd,tagsset,tagsrmv,tagsfind,props,select,"
     L"dpv|dp,dph,dp1,dp2,sticky,qfv,ctb1,fsi,viewdetails,rename,"
     L"undo,undo-,redo,redo-,ac,acdark,flatview,jump,qns,meta,"
     L"fp,previewfull,grid,tpt,icf,tsf,rfo,cfi,maxitree,minitree,"
     L"excopy,syncbrowse,paper,mansort,qsoff|qnstgl,qson,live2dark,live2,pp,ghost,"
     L"visualfilter|vfset,vfoff,vfon,gvf|gvfset,gvfoff,gvfon,virtual,live,script,noiconw,"
     L"oks,ip,ipdown,mrl,crl,tsm,backup,sync,dark,append,"
     L"ghostdark***,hideosdark***,icfdark,paperdark,zoomin,zoomout,tabsets,clipcut,clipcopy,cliptext,"
     L"clipimage,sfs,calcfosi,dice,progress,loop,rapid,cols,conf,hb,"
     L"savetags***,savetagsdirty***,savetags,savetagsdirty,progressv,okd,livefilter,dloc,bmkadd,bmk,"
     L"as_cloud,as_error,as_excl,as_always,as_avail,as_sync,as_shared,livefilterfast,exitsave,cutdark,"
     L"qsmatchcase,qsmatchword,qsnonrec,qsignoredia,del2", 1, 1, 18, 18, 180, kSrcSheet, true, 1},
    {L"**,**,menu,menudark,tbs,tbsdark", 1, 379, 10, 18, 180, kSrcSheet, true, 1},
    {
     L"**,**,**,**,**,**,ok14,**,**,help,"
     L"ok,info,alert,warn,warnred,blue,mplay,mpause,mstop,mauto,"
     L"info_OLD,**,popup,**,**,**,**,add,csr,noicon,"
     L"heartred,heartblue,**,tabplus,tabpluson,editfile,datepick,**,**,**,"
     L"as_cloud12,as_error12,as_excl12,as_always12,as_avail12,as_sync12,as_shared12", 479, 0, 18, 18, 180, kSrcSheet, false, 1},
    {L"quok,quprog,quwarn,quveri,qupend,qufail,quskip,quinfo", 687, 143, 26, 26, 208, kSrcSheet, false, 1},
    {L"quminus,quprog2,quwarn2,ququest,qunote,quplus,qufind,qudown", 687, 169, 26, 26, 208, kSrcSheet, false, 1},
    {L"quac,quok2", 687, 195, 26, 26, 52, kSrcSheet, false, 1},
    {L"shadleft", 480, 178, 3, 19, 0, kSrcSheet, false, 0},
    {L"shadright", 483, 178, 7, 19, 0, kSrcSheet, false, 0},
    {L"info32,nofo32,warn32,ac32", 521, 179, 34, 34, 136, kSrcSheet, false, 1},
    {L"open32,repo32,edit32,unlock32", 521, 213, 34, 34, 136, kSrcSheet, false, 1},
    {L"sync32,gf32,keyb32", 521, 247, 34, 34, 136, kSrcSheet, false, 1},
    {L"ladybug", 688, 242, 48, 48, 0, kSrcSheet, false, 0},
    {L"tundra|coffee", 480, 344, 180, 150, 880, kSrcSheet, false, 0},
    {L"frame94", 660, 344, 94, 94, 880, kSrcSheet, false, 0},
    {L"info128,qns128,find128,sync128,script128", 2, 598, 132, 132, 792, kSrcSheet, false, 2},
    {L"script20", 4, 734, 20, 20, 20, kSrcSheet, false, 0},
};

}  // namespace nv
