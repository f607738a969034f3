* analysis.do -- wage regressions on the NLSW 1988 extract
* TODO: cluster the standard errors by industry
version 17
clear all
set more off
capture log close
log using "analysis.log", replace text

global datadir "data"
local outcomes "wage hours"
local controls age grade i.race /// continued on the next line
               union
sysuse nlsw88, clear

/* Clean up: drop the few people without an
   industry code, and build a log wage. */
drop if missing(industry)
generate lnwage = ln(wage)
gen byte college = (collgrad == 1) if !missing(collgrad)
replace hours = . if hours > 80 & hours < .
label variable lnwage "log hourly wage"
egen mean_wage = mean(wage), by(industry)
bysort industry: gen n_in_ind = _N
summarize wage hours, detail
display "mean wage: " %9.2f r(mean) " with " r(N) " obs"

foreach y of local outcomes {
    quietly regress `y' `controls' college, vce(robust)
    estimates store m_`y'
    display `"coefficient on college for `y': "' _b[college] " (se " _se[college] ")"
}

forvalues i = 1/5 {
    local cut = `i' * 10
    count if age >= `cut' & age < `=`cut' + 10'
}

* a small program with syntax checking
program define wage_gap, rclass
    syntax varname [if] [in], BY(varname)
    marksample touse
    tempname diff
    quietly summarize `varlist' if `touse' & `by' == 1
    scalar `diff' = r(mean)
    quietly summarize `varlist' if `touse' & `by' == 0
    scalar `diff' = `diff' - r(mean)
    return scalar gap = `diff'
end

wage_gap wage, by(college)
display "college wage gap: " r(gap)
if r(gap) > 2 {
    di as text "large gap"
}
else {
    di as error "small gap"
}

twoway (scatter wage grade, msize(small)) (lfit wage grade), ///
    title("Wages and schooling") xtitle("years of school")
graph export "${datadir}/wages.png", replace width(1200)
esttab m_wage m_hours using "$datadir/tables.tex", se star(* 0.10 ** 0.05 *** 0.01)
log close
