/* report.sas -- monthly sales summary with a macro loop and PROC SQL.
   FIXME: the region lookup table is hard-coded below. */
options nodate nonumber ls=120 mprint;
libname sales "/data/sales" access=readonly;
%let year = 2024;
%let cutoff = '01JUL2024'd;

* Regions and their managers;
data work.regions;
    length region $10 manager $20;
    input region $ manager $ target;
    datalines;
North  Alice   12000
South  Bob     9500
East   Carol   11000
;
run;

data work.orders(keep=order_id region amount month);
    set sales.orders_&year.;
    where order_date >= &cutoff;
    format order_date date9. amount comma10.2;
    month = intnx('month', order_date, 0, 'b');
    if amount < 0 then delete;
    else if missing(region) then region = "Unknown";
    array q{4} q1-q4;
    do i = 1 to 4;
        q{i} = round(amount * i / 4, 0.01);
    end;
    code = '0A'x;
    stamp = '01JAN2024:08:30:00'dt + 3.5e2;
    label amount = "Order amount (&year)";
    drop i;
run;

proc sort data=work.orders out=work.sorted;
    by region descending amount;
run;

proc sql noprint;
    create table work.totals as
    select r.region, r.manager, sum(o.amount) as total format=dollar12.2,
           calculated total / r.target as ratio
    from work.regions as r
    left join work.sorted as o on r.region = o.region
    group by r.region, r.manager
    having calculated total > 0
    order by ratio desc;
    select count(*) into :nregions trimmed from work.totals;
quit;

%* macro: one report per region;
%macro region_report(data=, var=amount, title=);
    %local i region;
    %do i = 1 %to &nregions;
        %let region = %scan(North South East, &i);
        %if %upcase(&region) ne EAST %then %do;
            title "&title: &region (%sysfunc(today(), date9.))";
            proc means data=&data(where=(region="&region")) n mean sum maxdec=2;
                var &var;
            run;
        %end;
        %else %put NOTE: skipping &&region;
    %end;
%mend region_report;

%region_report(data=work.sorted, title=Sales &year)

ods pdf file="/reports/sales_&year..pdf";
proc sgplot data=work.totals;
    vbar region / response=total datalabel;
    yaxis label="Total sales";
run;
ods pdf close;
