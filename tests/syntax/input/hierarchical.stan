// hierarchical.stan -- eight schools with a non-centred parameterisation,
// a user-defined likelihood and posterior predictive checks.
// TODO: try a Student-t prior on tau
#include "helpers.stanfunctions"

functions {
  /* Log density of a normal with a known measurement error. */
  real noisy_normal_lpdf(vector y, vector mu, vector sigma) {
    return normal_lpdf(y | mu, sigma);
  }
  vector standardise(vector x) {
    real m = mean(x);
    real s = sd(x);
    if (s <= 0) reject("sd must be positive, got ", s);
    return (x - m) / s;
  }
}

data {
  int<lower=0> J;
  array[J] real y;
  vector<lower=0>[J] sigma;
  int<lower=0, upper=1> use_likelihood;
}

transformed data {
  vector[J] y_vec = to_vector(y);
  real scale = 2.5e1;
  complex z = 3 + 2i;
}

parameters {
  real mu;
  real<lower=0> tau;
  vector<offset=0, multiplier=1>[J] theta_raw;
  simplex[3] weights;
  cholesky_factor_corr[2] L;
}

transformed parameters {
  vector[J] theta = mu + tau * theta_raw;
}

model {
  mu ~ normal(0, 5);
  tau ~ cauchy(0, scale);
  theta_raw ~ std_normal();
  L ~ lkj_corr_cholesky(2.0);
  weights ~ dirichlet(rep_vector(1, 3));
  if (use_likelihood == 1) {
    target += noisy_normal_lpdf(y_vec | theta, sigma);
  }
  profile("priors") {
    target += -0.5 * dot_self(theta_raw);
  }
}

generated quantities {
  array[J] real y_rep;
  real log_lik_total = 0;
  for (j in 1:J) {
    y_rep[j] = normal_rng(theta[j], sigma[j]);
    log_lik_total += normal_lpdf(y[j] | theta[j], sigma[j]);
  }
  int n_pos = 0;
  while (n_pos < J && y_rep[n_pos + 1] > 0) {
    n_pos += 1;
  }
  print("mu = ", mu, ", tau = ", tau);
}
