; ModuleID = 'sample.c'
source_filename = "sample.c"
target datalayout = "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128"
target triple = "x86_64-pc-linux-gnu"

%struct.Point = type { i32, i32 }
%"class.std::vector" = type { ptr, ptr, ptr }

@.str = private unnamed_addr constant [14 x i8] c"Hello, %s!\0A\00", align 1
@counter = dso_local global i32 0, align 4
@table = internal constant [4 x float] [float 1.000000e+00, float 2.5e-01, float 0x7FF0000000000000, float -0.0]
@"quoted.name" = weak_odr thread_local(initialexec) global i64 -42, comdat($quoted), align 8
$quoted = comdat any

; Function Attrs: noinline nounwind optnone uwtable
define dso_local i32 @sum(ptr noundef %values, i32 noundef %n) #0 !dbg !10 {
entry:
  %total = alloca i32, align 4
  store i32 0, ptr %total, align 4
  %cmp = icmp sgt i32 %n, 0
  br i1 %cmp, label %loop, label %exit

loop:                                             ; preds = %entry, %loop
  %i = phi i32 [ 0, %entry ], [ %next, %loop ]
  %idx = sext i32 %i to i64
  %ptr = getelementptr inbounds i32, ptr %values, i64 %idx
  %v = load volatile i32, ptr %ptr, align 4, !tbaa !12
  %acc = load i32, ptr %total, align 4
  %add = add nsw i32 %acc, %v
  store i32 %add, ptr %total, align 4
  %next = add nuw nsw i32 %i, 1
  %done = icmp eq i32 %next, %n
  br i1 %done, label %exit, label %loop, !llvm.loop !14

exit:
  %r = load i32, ptr %total, align 4
  %old = atomicrmw add ptr @counter, i32 1 seq_cst
  %vec = insertelement <4 x i32> poison, i32 %r, i64 0
  %splat = shufflevector <4 x i32> %vec, <4 x i32> poison, <4 x i32> zeroinitializer
  %f = sitofp i32 %r to double
  %h = fmul fast double %f, 0x3FE0000000000000
  %sel = select i1 %cmp, i32 %r, i32 -1
  call void @llvm.memset.p0.i64(ptr align 4 %total, i8 0, i64 4, i1 false)
  call void @llvm.dbg.value(metadata i32 %r, metadata !11, metadata !DIExpression()), !dbg !16
  ret i32 %sel
}

define i32 @main(i32 %argc, ptr %argv) personality ptr @__gxx_personality_v0 {
  %1 = call i32 (ptr, ...) @printf(ptr @.str, ptr null)
  %2 = invoke i32 @sum(ptr null, i32 0)
          to label %ok unwind label %lpad
ok:
  switch i32 %2, label %"default case" [
    i32 0, label %ok2
    i32 1, label %ok2
  ]
"default case":
  unreachable
ok2:
  ret i32 0
lpad:
  %lp = landingpad { ptr, i32 } cleanup
  resume { ptr, i32 } %lp
}

declare i32 @printf(ptr noundef, ...) #1
declare void @llvm.memset.p0.i64(ptr nocapture writeonly, i8, i64, i1 immarg)
declare i32 @__gxx_personality_v0(...)

attributes #0 = { noinline nounwind optnone uwtable "frame-pointer"="all" "target-cpu"="x86-64" }
attributes #1 = { memory(argmem: readwrite) "no-trapping-math"="true" }

!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!2, !3}
!0 = distinct !DICompileUnit(language: DW_LANG_C11, file: !1, producer: "clang version 17.0.6", isOptimized: false, emissionKind: FullDebug)
!1 = !DIFile(filename: "sample.c", directory: "/tmp")
!2 = !{i32 7, !"Dwarf Version", i32 5}
!3 = !{i32 2, !"Debug Info Version", i32 3}
!10 = distinct !DISubprogram(name: "sum", scope: !1, file: !1, line: 3, flags: DIFlagPrototyped, spFlags: DISPFlagDefinition, unit: !0)
!11 = !DILocalVariable(name: "r", scope: !10, file: !1, line: 9, type: !13)
!12 = !{!13, !13, i64 0}
!13 = !DIBasicType(name: "int", size: 32, encoding: DW_ATE_signed)
!14 = distinct !{!14, !15}
!15 = !{!"llvm.loop.mustprogress"}
!16 = !DILocation(line: 9, column: 3, scope: !10)
